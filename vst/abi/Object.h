#pragma once

#include "vst/abi/CApi.h"
#include "vst/abi/Tuid.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>

namespace VstAbi_vst_kelta_keltb {

class Object;

// One interface of an object as the C interfaces see it. The address of a
// Face is the interface pointer handed out: its first member is the table
// of functions, the second leads the functions back to their object.
struct Face {
    const void* table;
    Object* owner;
};

// An interface id and the face that answers it.
struct FaceEntry {
    const std::uint8_t* iid;
    Face* face;
};

// A reference-counted object of the C interfaces. The count starts at 1
// (the creator's reference); the last release deletes the object. Counting
// is atomic, so references may be taken and dropped on any thread.
// Subclasses hold one Face per interface, each with a table whose first
// three entries are kUnknown's, and list them in faceFor.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t addRef();
    std::uint32_t release();
    // Answers the face for iid with a reference added, or null and kNoInterface.
    v3_result queryInterface(const v3_tuid iid, void** out);

    // The query, reference and release functions every table starts with.
    static const v3_funknown kUnknown;

    // The object behind an interface pointer that one of its faces handed out.
    template <class T>
    static T& of(void* self)
    {
        return static_cast<T&>(*static_cast<Face*>(self)->owner);
    }

protected:
    Object() = default;
    virtual ~Object() = default;

    // The face that answers iid, or null. Subclasses answer from their
    // table with find.
    virtual Face* faceFor(const v3_tuid iid) = 0;
    static Face* find(std::initializer_list<FaceEntry> faces, const v3_tuid iid);
    // A face of this object over the table.
    Face makeFace(const void* table) { return Face{table, this}; }

public:
    // A face as the interface pointer of type T** the C interfaces take.
    template <class T>
    static T** pointer(Face& face)
    {
        return static_cast<T**>(static_cast<void*>(&face));
    }

private:
    std::atomic<std::uint32_t> m_count{1};
};

} // namespace VstAbi_vst_kelta_keltb
