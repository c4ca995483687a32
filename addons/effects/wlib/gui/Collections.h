/*
 * Holds pointers to objects in the order they were added, without null or duplicate entries, and
 * finds them by index, pointer, tag or resource id. An object is deleted just where a caller
 * passes the dispose flag. The pane and bitmap variants add a linear search on top of the index
 * access and give the first match.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace WLib_vst_kelta_keltb {

// An ordered list of object pointers. Removing with the dispose flag
// destroys the object; everything else only forgets it.
template <typename T> class WTemplateObjectCollection {
public:
    WTemplateObjectCollection() = default;
    WTemplateObjectCollection(const WTemplateObjectCollection&) = delete;
    WTemplateObjectCollection& operator=(const WTemplateObjectCollection&) = delete;
    // The objects outlive the list; a caller that wants them destroyed calls
    // RemoveAllObjects(true) first.
    virtual ~WTemplateObjectCollection() { m_objects.clear(); }

    // Unlike GetObjectByIndex, this checks no range: the index must be below GetNumObjects().
    virtual T* operator[](unsigned long index) { return m_objects[index]; }
    virtual T* operator[](unsigned long index) const { return m_objects[index]; }

    virtual bool AddObject(T* object)
    {
        if (object == nullptr || HasObject(object))
            return false;
        m_objects.push_back(object);
        return true;
    }

    virtual bool RemoveObject(T* object, bool dispose)
    {
        auto const found = std::find(m_objects.begin(), m_objects.end(), object);
        if (object == nullptr || found == m_objects.end())
            return false;
        // The entry goes before the object is deleted, so a destructor that looks at this list no
        // longer finds its object in it.
        m_objects.erase(found);
        if (dispose)
            delete object;
        return true;
    }

    // From the last element to the first.
    virtual void RemoveAllObjects(bool dispose)
    {
        while (!m_objects.empty()) {
            // RemoveObject is virtual and may refuse; dropping the entry here then keeps the loop
            // from running forever.
            if (!RemoveObject(m_objects.back(), dispose))
                m_objects.pop_back();
        }
    }

    virtual bool HasObject(const T* object) const
    {
        return object != nullptr && std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
    }

    virtual long GetNumObjects() const { return static_cast<long>(m_objects.size()); }

    virtual long GetObjectIndex(const T* object) const
    {
        auto const found = std::find(m_objects.begin(), m_objects.end(), object);
        return object == nullptr || found == m_objects.end() ? -1 : static_cast<long>(found - m_objects.begin());
    }

    virtual T* GetObjectByIndex(long index) const
    {
        return index >= 0 && index < GetNumObjects() ? m_objects[index] : nullptr;
    }

private:
    std::vector<T*> m_objects;
};

// Panes looked up by tag.
template <typename T> class WTemplatePaneCollection : public WTemplateObjectCollection<T> {
public:
    // The first element from index start on with the tag.
    virtual T* GetObjectByTag(long tag, long start) const
    {
        // A negative start finds nothing and is not taken as 0. To go on to the next pane with the
        // same tag, pass the index of the last match plus one; a start past the end gives null.
        if (start < 0)
            return nullptr;
        for (long i = start; i < this->GetNumObjects(); ++i) {
            T* object = this->GetObjectByIndex(i);
            if (object != nullptr && object->GetTag() == tag)
                return object;
        }
        return nullptr;
    }
};

// Bitmaps looked up by resource id.
template <typename T> class WTemplateBitmapCollection : public WTemplateObjectCollection<T> {
public:
    virtual T* GetObjectByID(long id) const
    {
        for (long i = 0; i < this->GetNumObjects(); ++i) {
            T* object = this->GetObjectByIndex(i);
            if (object != nullptr && object->GetResourceID() == id)
                return object;
        }
        return nullptr;
    }
};

} // namespace WLib_vst_kelta_keltb
