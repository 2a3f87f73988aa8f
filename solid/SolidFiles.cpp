/*
 * Turns parameters into closed meshes and writes them to a path. saveSolid picks the format by the
 * path's ending, has the whole content built in memory, by binaryStl or by solid3mf with one
 * addBody call a mesh, and hands the bytes to writeFile. The lib3mf calls that build the package
 * are checked with ok, and the first failure ends it with an empty string.
 */
#include "solid/SolidFiles.h"

#include "ui/FileWrite.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <memory>

namespace {

// A lib3mf object released when it goes out of scope.
struct Released {
    void operator()(NMR::PLib3MFBase *p) const { NMR::lib3mf_release(p); }
};
using Handle = std::unique_ptr<NMR::PLib3MFBase, Released>;

bool ok(LIB3MFRESULT result) {
    return result == LIB3MF_OK;
}

bool addBody(NMR::PLib3MFModel *model, const ClosedMesh &body, int number) {
    NMR::PLib3MFModelMeshObject *object = nullptr;
    if (!ok(NMR::lib3mf_model_addmeshobject(model, &object)))
        return false;
    // Gives this reference back on either way out; the model keeps the mesh object.
    const Handle kept(object);
    std::vector<NMR::MODELMESHVERTEX> vertices;
    vertices.reserve(body.vertices.size());
    for (const Point3 &v : body.vertices) {
        // Triangles refer to vertices by position, so the vertices must keep the order of the
        // body.
        const Point3 p = printerAxes(v);
        vertices.push_back(
            {{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}});
    }
    std::vector<NMR::MODELMESHTRIANGLE> triangles;
    triangles.reserve(body.triangles.size());
    for (const auto &t : body.triangles)
        triangles.push_back(
            {{static_cast<DWORD>(t[0]), static_cast<DWORD>(t[1]), static_cast<DWORD>(t[2])}});
    const std::string name = "body " + std::to_string(number);
    NMR::PLib3MFModelBuildItem *item = nullptr;
    // Stops at the first step that fails, so item stays null unless the build item was made. The
    // null transform leaves the body where its vertices put it.
    const bool made = ok(NMR::lib3mf_object_setnameutf8(object, name.c_str())) &&
                      ok(NMR::lib3mf_meshobject_setgeometry(
                          object, vertices.data(), static_cast<DWORD>(vertices.size()),
                          triangles.data(), static_cast<DWORD>(triangles.size()))) &&
                      ok(NMR::lib3mf_model_addbuilditem(model, object, nullptr, &item));
    if (item)
        NMR::lib3mf_release(item);
    return made;
}

} // namespace

std::string solid3mf(const std::vector<ClosedMesh> &bodies) {
    NMR::PLib3MFModel *model = nullptr;
    if (!ok(NMR::lib3mf_createmodel(&model)))
        return {};
    const Handle keptModel(model);
    if (!ok(NMR::lib3mf_model_setunit(model, NMR::MODELUNIT_MILLIMETER)))
        return {};
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (!addBody(model, bodies[i], static_cast<int>(i) + 1))
            return {};
    NMR::PLib3MFModelWriter *writer = nullptr;
    if (!ok(NMR::lib3mf_model_querywriter(model, "3mf", &writer)))
        return {};
    const Handle keptWriter(writer);
    // The writer fills a buffer of the caller's, so the size has to be known first.
    ULONG64 size = 0;
    if (!ok(NMR::lib3mf_writer_getstreamsize(writer, &size)))
        return {};
    std::string bytes(size, '\0');
    if (!ok(NMR::lib3mf_writer_writetobuffer(writer, reinterpret_cast<BYTE *>(bytes.data()), size)))
        return {};
    return bytes;
}

// Only the ending counts, in either case: part.3MF is one, part.3mf.stl is not.
bool is3mfFile(const QString &path) {
    return path.endsWith(QStringLiteral(".3mf"), Qt::CaseInsensitive);
}

std::optional<FileError> saveSolid(const QString &path, const Dimensions &d, SolidPart part) {
    const std::vector<ClosedMesh> bodies = solidBodies(d, part);
    if (!is3mfFile(path))
        return writeFile(path, binaryStl(bodies));
    // Made in full before the path is touched, so that a failure here leaves an old file alone.
    const std::string bytes = solid3mf(bodies);
    // lib3mf fails only when it runs out of memory.
    if (bytes.empty())
        return FileError{FileFailure::OutOfMemory, {}};
    return writeFile(path, bytes);
}
