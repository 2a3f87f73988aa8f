// `tobrane --solid`: the real program run with no display, good and bad
// invocations with their exit status, their message and the file they leave;
// the 3MF read back with lib3mf holds the very meshes of the core, closed;
// admesh finds the STL's bodies closed, also where the cylinder touches the
// cone's side or sticks out.
#include "model/solid/SolidExport.h"
#include "tests/model/ClosedMeshCheck.h"
#include "tests/support/Admesh.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <Model/COM/NMR_DLLInterfaces.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace program_run;

namespace {

// Two kinds of test check `--solid`. This table goes row by row through checkInvocation, while the
// two plain tests take the written files apart. read3mf turns the bytes checkInvocation returns
// into ClosedMesh values, which are compared with solidBodies for the same parameters or handed to
// manifoldFault. STL files go to admesh from a scratch directory that the test removes itself.
// Refused rows expect status 2, a full message and, through nullptr, no file.
const Invocation invocations[] = {
    {"stl at the start-up values", {"--solid", "DIR/solid.stl"}, 0, "", "solid.stl", "Tobrane"},
    {"3mf of the cone in pieces",
     {"--solid=DIR/pieces.3MF", "--part", "cone", "--params", "130,260,115,70"},
     0,
     "",
     "pieces.3MF",
     "PK"},
    {"not an stl or a 3mf",
     {"--solid", "solid.obj"},
     2,
     "tobrane: --solid のファイル名は .stl か .3mf で終わります: solid.obj\n",
     nullptr,
     ""},
    {"no such part",
     {"--solid", "DIR/solid.stl", "--part", "tube"},
     2,
     "tobrane: --part は cone、cylinder か both です: tube\n",
     nullptr,
     ""},
    {"refused parameters",
     {"--solid", "DIR/solid.stl", "--params", "130,260,115,80"},
     2,
     "tobrane: --params: 円柱の太さが不正です！ （72.500以下）\n",
     nullptr,
     ""},
    {"3mf into a missing directory",
     {"--solid", "DIR/missing/solid.3mf"},
     2,
     "tobrane: DIR/missing/solid.3mf: ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n",
     nullptr,
     ""},
    {"stl over a directory",
     {"--solid", "DIR/folder.stl"},
     2,
     "tobrane: DIR/folder.stl: ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ 77)\n",
     nullptr,
     ""},
};

// The instantiation prefix puts these cases in the suite Invocations/SolidCommand. The plain TEST
// cases below can therefore use the name SolidCommand too, though GoogleTest wants a single
// fixture class per suite.
class SolidCommand : public testing::TestWithParam<Invocation> {};

// The last argument is the path that the "stl over a directory" row writes to; that row expects
// the answer that the path is a folder, so the two names must stay the same.
TEST_P(SolidCommand, ExitStatusMessageAndFile) {
    checkInvocation(TOBRANE_EXECUTABLE, GetParam(), "solid", "folder.stl");
}

// GoogleTest takes letters, digits and underscores in these names and refuses duplicates, while
// the row labels contain spaces. A new row needs a label that still gives a distinct name.
INSTANTIATE_TEST_SUITE_P(Invocations, SolidCommand, testing::ValuesIn(invocations),
                         [](const auto &p) { return caseName(p); });

// The mesh objects of a 3MF package, read with lib3mf.
std::vector<ClosedMesh> read3mf(std::string bytes) {
    // Meshes are kept in the iterator's order, since the caller compares them with the core's
    // bodies by index.
    std::vector<ClosedMesh> meshes;
    NMR::PLib3MFModel *model = nullptr;
    NMR::PLib3MFModelReader *reader = nullptr;
    NMR::PLib3MFModelResourceIterator *objects = nullptr;
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns the meshes.
    EXPECT_EQ(NMR::lib3mf_createmodel(&model), LIB3MF_OK);
    EXPECT_EQ(NMR::lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
    // The reader wants a pointer to non-const bytes, which is why the parameter is a string taken
    // by value.
    EXPECT_EQ(NMR::lib3mf_reader_readfrombuffer(reader, reinterpret_cast<BYTE *>(bytes.data()),
                                                bytes.size()),
              LIB3MF_OK);
    EXPECT_EQ(NMR::lib3mf_model_getmeshobjects(model, &objects), LIB3MF_OK);
    BOOL more = false;
    // The iterator starts ahead of the first object, so it is moved before the first read; `more`
    // turns false after the last one.
    while (NMR::lib3mf_resourceiterator_movenext(objects, &more) == LIB3MF_OK && more) {
        NMR::PLib3MFModelResource *object = nullptr;
        NMR::lib3mf_resourceiterator_getcurrent(objects, &object);
        DWORD vertexCount = 0, triangleCount = 0;
        NMR::lib3mf_meshobject_getvertexcount(object, &vertexCount);
        NMR::lib3mf_meshobject_gettrianglecount(object, &triangleCount);
        // The counts are fetched first because lib3mf fills buffers that the caller has sized.
        std::vector<NMR::MODELMESHVERTEX> vertices(vertexCount);
        std::vector<NMR::MODELMESHTRIANGLE> triangles(triangleCount);
        NMR::lib3mf_meshobject_getvertices(object, vertices.data(), vertexCount, nullptr);
        NMR::lib3mf_meshobject_gettriangleindices(object, triangles.data(), triangleCount, nullptr);
        ClosedMesh mesh;
        for (const auto &v : vertices)
            mesh.vertices.push_back({v.m_fPosition[0], v.m_fPosition[1], v.m_fPosition[2]});
        // The file's indices are unsigned, and the braces would refuse the narrowing without a
        // cast. Corner and triangle order are kept, so the lists can be compared exactly.
        for (const auto &t : triangles)
            mesh.triangles.push_back({static_cast<int>(t.m_nIndices[0]),
                                      static_cast<int>(t.m_nIndices[1]),
                                      static_cast<int>(t.m_nIndices[2])});
        meshes.push_back(std::move(mesh));
        // Handles are reference counted: the one from getcurrent is given back in its own pass,
        // the others after the loop.
        NMR::lib3mf_release(object);
    }
    NMR::lib3mf_release(objects);
    NMR::lib3mf_release(reader);
    NMR::lib3mf_release(model);
    return meshes;
}

// Vertex counts and triangle indices must match exactly, so a writer that reorders or merges
// vertices fails here even if the shape is right.
TEST(SolidCommand, ThreeMfReadsBackAsTheCoresClosedBodies) {
    const struct {
        const char *part;
        SolidPart solid;
    } parts[] = {{"both", SolidPart::Both}, {"cone", SolidPart::Cone}};
    for (const auto &p : parts) {
        SCOPED_TRACE(p.part);
        const Invocation c{
            "3mf",   {"--solid", "DIR/s.3mf", "--part", p.part, "--params", "130,260,115,70"},
            0,       "",
            "s.3mf", "PK"};
        const std::vector<ClosedMesh> read =
            read3mf(checkInvocation(TOBRANE_EXECUTABLE, c, "solid", "folder"));
        // The same four numbers as in `--params` above; change them together.
        const std::vector<ClosedMesh> made = solidBodies({130, 260, 115, 70}, p.solid);
        ASSERT_EQ(read.size(), made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(read[i].vertices.size(), made[i].vertices.size());
            EXPECT_EQ(read[i].triangles, made[i].triangles);
            EXPECT_EQ(mesh_check::manifoldFault(read[i]), "");
            // Upright: the model's height is the file's z.
            EXPECT_FLOAT_EQ(read[i].vertices[5].z, made[i].vertices[5].y);
        }
    }
}

// The cone's bodies as the program writes them, in both kinds of file: as
// many parts as bodies, nothing for admesh to repair in the STL, and every
// body of the 3MF a closed 2-manifold.
TEST(SolidCommand, FilesHoldClosedBodiesAtTheEdgeSets) {
    // Read the numbers as base radius, height, axis height and cylinder radius. For 75,100,50 the
    // cone's radius at the axis is 75 * (100 - 50) / 100 = 37.5, and the distance to the slanted
    // side is 37.5 * 100 / 125 = 30. A radius of 30 therefore touches and splits the cone in two,
    // while 29.999 leaves one body. For 130,260,115 that distance is about 64.8, between the 55
    // and the 70 of the table.
    const struct {
        const char *name;
        const char *params;
        int bodies;
    } sets[] = {
        {"start-up values", "130,260,115,55", 1},
        {"tangent to the side", "75,100,50,30", 2},
        {"a thousandth inside tangency", "75,100,50,29.999", 1},
        {"sticking out", "130,260,115,70", 2},
        {"touching the base and sticking out", "150,300,100,100", 2},
    };
    for (const auto &set : sets) {
        SCOPED_TRACE(set.name);
        // admesh reads a file on disk, so this run keeps its directory until the check is over.
        const ScratchRun r =
            runInScratch(TOBRANE_EXECUTABLE, "solid-edge", "folder",
                         {"--solid", "DIR/cone.stl", "--part", "cone", "--params", set.params},
                         testing::UnitTest::GetInstance()->random_seed());
        ASSERT_EQ(r.outcome.status, 0) << r.outcome.err;
        // The report is taken before the directory goes, and the directory goes before the
        // assertion on `ran`, so a missing admesh leaves nothing behind.
        const admesh::Report report = admesh::check(r.dir / "cone.stl");
        removeScratch(r);
        ASSERT_TRUE(report.ran) << "admesh (scripts/setup.sh installs it): " << report.text;
        EXPECT_EQ(report.value("Number of parts"), set.bodies) << report.text;
        for (const char *label : admesh::repairs)
            EXPECT_EQ(report.value(label), 0) << label << "\n" << report.text;

        // A second run writes the same cone as 3MF, where one mesh object stands for one body.
        const Invocation c{
            "3mf",      {"--solid", "DIR/cone.3mf", "--part", "cone", "--params", set.params},
            0,          "",
            "cone.3mf", "PK"};
        const std::vector<ClosedMesh> read =
            read3mf(checkInvocation(TOBRANE_EXECUTABLE, c, "solid", "folder"));
        EXPECT_EQ(static_cast<int>(read.size()), set.bodies);
        for (const ClosedMesh &body : read)
            EXPECT_EQ(mesh_check::manifoldFault(body), "");
    }
}

} // namespace
