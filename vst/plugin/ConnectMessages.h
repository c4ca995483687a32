#pragma once

// The messages the controller sends its processor, and their attributes.
// The connect message carries the 8-byte token of the controller's bridge
// (BridgeTokens), never a pointer.
namespace VstPlugin_vst_kelta_keltb::ConnectMessages {
inline constexpr const char* kConnect = "VST_CONNECT_MESSAGE_ID";
inline constexpr const char* kConnectToken = "VST_CONNECT_BINARY_ID";
inline constexpr const char* kDisconnect = "VST_DISCONNECT_MESSAGE_ID";
inline constexpr const char* kDisconnectToken = "VST_DISCONNECT_BINARY_ID";
inline constexpr const char* kUnicodeHost = "VST_ISUNICODE_HOST_MESSAGE_ID";
inline constexpr const char* kUnicodeHostFlag = "VST_ISUNICODE_HOST_BINARY_ID";
} // namespace VstPlugin_vst_kelta_keltb::ConnectMessages
