// The directory, version, identify, message-id and clavier leaves.
#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/clients/ModelValues.h"

#include "servers/contsrv/files/ContResult.h"

namespace ContSrv_vst_kelta_keltb {

namespace Values = ModelValues;

namespace {

// A pointer to member picks the leaf, so one body serves text leaves of different lengths, with N
// deduced from the leaf's type. Without a model the function returns ContRes_ModelError and leaves
// out as the caller had it.
template <uint32_t N> uint32_t getText(ContentsServiceModel* model, ModelLeafString<N> ContentsServiceModel::*leaf,
                                       std::string& out)
{
    if (!model)
        return ContRes_ModelError;
    // readText stops at the first zero byte, or after N bytes when the field holds none, so out
    // comes back without the padding.
    out = Values::readText(model->*leaf);
    return ContRes_Success;
}

// The mirror of getText. writeText keeps at most N - 1 characters, so with N = 8 a text of ten
// characters is stored as its first seven, and the result is still ContRes_Success.
template <uint32_t N> uint32_t setText(ContentsServiceModel* model, ModelLeafString<N> ContentsServiceModel::*leaf,
                                       const char* text)
{
    if (!model)
        return ContRes_ModelError;
    // writeText takes a string_view, which must not be built from a null pointer, so a null text
    // is replaced before the call.
    Values::writeText(model->*leaf, text ? text : "");
    return ContRes_Success;
}

} // namespace

uint32_t Interface::getWorkDirectory(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::workDirectoryName, out);
}

uint32_t Interface::setWorkDirectory(const char* directory)
{
    return setText(m_model, &ContentsServiceModel::workDirectoryName, directory);
}

uint32_t Interface::getPresetDirectory(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::presetDirectoryName, out);
}

uint32_t Interface::setPresetDirectory(const char* directory)
{
    return setText(m_model, &ContentsServiceModel::presetDirectoryName, directory);
}

uint32_t Interface::getStorageDirectory(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::storageDirectoryName, out);
}

uint32_t Interface::setStorageDirectory(const char* directory)
{
    return setText(m_model, &ContentsServiceModel::storageDirectoryName, directory);
}

uint32_t Interface::getFirmwareVersion(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::firmwareVersion, out);
}

uint32_t Interface::setFirmwareVersion(const char* version)
{
    return setText(m_model, &ContentsServiceModel::firmwareVersion, version);
}

uint32_t Interface::getKernelVersion(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::kernelVersion, out);
}

uint32_t Interface::setKernelVersion(const char* version)
{
    return setText(m_model, &ContentsServiceModel::kernelVersion, version);
}

uint32_t Interface::getContentsVersion(std::string& out)
{
    return getText(m_model, &ContentsServiceModel::contentsVersion, out);
}

uint32_t Interface::setContentsVersion(const char* version)
{
    return setText(m_model, &ContentsServiceModel::contentsVersion, version);
}

uint32_t Interface::getIdentifyVersion(uint8_t& version)
{
    if (!m_model)
        return ContRes_ModelError;
    version = Values::read<unsigned char>(m_model->identifyVersion);
    return ContRes_Success;
}

uint32_t Interface::setIdentifyVersion(uint8_t version)
{
    if (!m_model)
        return ContRes_ModelError;
    Values::write<unsigned char>(m_model->identifyVersion, version);
    return ContRes_Success;
}

uint32_t Interface::setMessageId(uint16_t id)
{
    if (!m_model)
        return ContRes_ModelError;
    // The true is the force flag of write, which the other setters here leave at false: a repeated
    // id has to go out too, since MessageReceiver promises its clients unchanged values as well.
    Values::write<unsigned short>(m_model->messageId, id, true);
    return ContRes_Success;
}

uint32_t Interface::getClavierType(uint8_t& type)
{
    if (!m_model)
        return ContRes_ModelError;
    type = Values::read<unsigned char>(m_model->clavierType);
    return ContRes_Success;
}

uint32_t Interface::setClavierType(uint8_t type)
{
    if (!m_model)
        return ContRes_ModelError;
    // Goes straight to the leaf's set instead of Values::write, so neither the root lookup nor
    // setToServer is called from here.
    m_model->clavierType.set(type, false);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
