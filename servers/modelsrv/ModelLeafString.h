#pragma once

#include "servers/modelsrv/ModelUpdateManager.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstring>
#include <istream>
#include <ostream>

namespace ModelSrv_vst_kelta_keltb {

// A text of at most N - 1 characters and its zero byte in an N-byte slice.
// Lengths that arrive with a text are trusted only up to N - 1 characters:
// longer texts are cut, and the bytes after the zero are cleared.
template <uint32_t N> class ModelLeafString : public ModelUpdateManager<ModelPart, char*> {
    static_assert(N > 0, "room for the zero byte");

public:
    using ModelUpdateManager<ModelPart, char*>::update;

    ModelLeafString(ModelPart* parent, char const* name) : ModelUpdateManager<ModelPart, char*>(parent, name)
    {
    }

    uint32_t getMemorySize(uint16_t) override { return N; }

    uint32_t encode(MemoryHolder& holder, void const* text, uint16_t) override
    {
        uint32_t const length = textLength(text);
        holder.write<uint32_t>(length + 1);
        unsigned int const at = holder.getCurrentOffset(length + 1);
        std::memcpy(holder.getBuffer() + at, text, length);
        holder.getBuffer()[at + length] = 0;
        return ModelRes_Success;
    }

    uint32_t decode(MemoryHolder& holder, void* text, uint16_t) override
    {
        uint32_t length = 0;
        if (!holder.read(length))
            return ModelRes_StructureFailed;
        unsigned int const at = holder.getReadOffset(length);
        if (at == MemoryHolder::Offset_Invalid)
            return ModelRes_StructureFailed;
        auto const* bytes = holder.getBuffer() + at;
        uint32_t const kept =
            static_cast<uint32_t>(strnlen(reinterpret_cast<char const*>(bytes), std::min(length, N - 1)));
        store(text, bytes, kept);
        return ModelRes_Success;
    }

    uint32_t toString(std::ostream& stream, void* text, uint16_t) override
    {
        uint32_t const length = textLength(text);
        stream << length << delmtr;
        stream.write(static_cast<char const*>(text), length);
        stream << delmtr;
        return ModelRes_Success;
    }

    // Reads the count, its line feed and exactly that many bytes, blanks and
    // line feeds included, then the closing line feed. A missing line feed
    // or a text shorter than its count fails the stream and keeps nothing.
    uint32_t fromString(std::istream& stream, void* text, uint16_t) override
    {
        uint32_t length = 0;
        if (!(stream >> length) || stream.get() != delmtr) {
            stream.setstate(std::ios::failbit);
            static_cast<char*>(text)[0] = 0;
            return ModelRes_Success;
        }
        char buffer[N] = {};
        uint32_t kept = 0;
        for (uint32_t read = 0; read < length; ++read) {
            int const c = stream.get();
            if (c == EOF) {
                static_cast<char*>(text)[0] = 0;
                return ModelRes_Success;
            }
            if (kept < N - 1)
                buffer[kept++] = static_cast<char>(c);
        }
        if (stream.peek() == delmtr)
            stream.get();
        store(text, buffer, strnlen(buffer, kept));
        return ModelRes_Success;
    }

    uint32_t invert(void*, uint16_t) override { return N; }

    uint32_t update(void* text, uint16_t idx) override
    {
        this->forEachListed([](const auto&) { return true; }, [&](ModelUpdater<char*>* updater) {
            updater->update(this, static_cast<char const*>(text), idx);
        });
        return ModelRes_Success;
    }

    uint32_t update(ModelUpdater<char*>* updater, void* text, uint16_t) override
    {
        updater->update(this, static_cast<char const*>(text), ModelPartIndex_All);
        return ModelRes_Success;
    }

private:
    // The length of a text within the N bytes; an unterminated one counts N - 1.
    static uint32_t textLength(void const* text)
    {
        return static_cast<uint32_t>(strnlen(static_cast<char const*>(text), N - 1));
    }

    static void store(void* text, void const* bytes, uint32_t length)
    {
        auto* destination = static_cast<char*>(text);
        std::memcpy(destination, bytes, length);
        std::memset(destination + length, 0, N - length);
    }
};

} // namespace ModelSrv_vst_kelta_keltb
