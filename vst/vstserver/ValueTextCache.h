#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace VstServer_vst_kelta_keltb {

// The value texts of the host parameters, kept for the process. A
// parameter's texts are the editor's names of its values over its range
// (a table of the parameter, not an instance's data), so the first
// instance that reads a parameter's texts keeps them for every later
// instance of the process, which then answers them without asking its
// memory API for each value. Kept by parameter and range: a parameter read
// over another range is read afresh. Any thread; one mutex guards the table,
// the kept texts are never changed.
class ValueTextCache {
public:
    using Texts = std::vector<std::string>;

    static ValueTextCache& process();

    // The texts kept for the parameter over exactly that range; null when none are.
    std::shared_ptr<const Texts> find(unsigned int paramId, int minimum, int maximum) const;
    // Keeps the texts unless some are kept already for the parameter over that range.
    void keep(unsigned int paramId, int minimum, int maximum, std::shared_ptr<const Texts> texts);

private:
    mutable std::mutex m_mutex;
    std::map<std::tuple<unsigned int, int, int>, std::shared_ptr<const Texts>> m_texts;
};

} // namespace VstServer_vst_kelta_keltb
