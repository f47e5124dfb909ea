#pragma once

#include "foundation/client/interfaces/framework/FrameworkConfigurationModel.h"
#include "platform/Object.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::service {
class IServiceFactory;
}
namespace client::interfaces::serialization {
class IXSDShema;
class IXMLSerializationController;
} // namespace client::interfaces::serialization
namespace platform::display {
class DisplayObject;
}

namespace client::settings {

// The one holder of the client's global settings and shared references. Every setting is read
// and written through an accessor of its own name, without checks or events; a reference is
// kept, never disposed of, until it is replaced. Records of the higher layers that the holder
// only keeps travel as Objects.
class VariableHolder {
public:
    using ServiceFactory = client::interfaces::service::IServiceFactory;
    using Clip = platform::display::DisplayObject;
    using Shema = client::interfaces::serialization::IXSDShema;
    using SerializationControllerType = client::interfaces::serialization::IXMLSerializationController;
    using FrameworkConfigurationModel = client::interfaces::framework::FrameworkConfigurationModel;
    struct Point {
        double x;
        double y;
    };

    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    static inline const std::string DEFAULT_PUBLIC_PAGE = "https://duckduckgo.com/";

    static VariableHolder& getInstance();
    // Only getInstance may make the holder; any other construction throws std::logic_error
    // "Error: Instantiation failed: Use VariableHolder.getInstance() instead of new."
    VariableHolder();
    VariableHolder(const VariableHolder&) = delete;
    VariableHolder& operator=(const VariableHolder&) = delete;

    // The stage size over the content size, times the given base size.
    Point getScaleFactors(double baseWidth, double baseHeight) const;

    // Shared references
    // The running game's service factory; both accessors log at FINE.
    std::shared_ptr<ServiceFactory> getServiceFactory() const;
    void setServiceFactory(std::shared_ptr<ServiceFactory> factory);
    // A ContentLaunchConfigurationModel.
    platform::ObjectPtr getContentLaunchConf() const { return _contentLaunchConf; }
    void setContentLaunchConf(platform::ObjectPtr value) { _contentLaunchConf = std::move(value); }
    std::shared_ptr<ServiceFactory> DefaultServiceFactory() const { return _defaultServiceFactory; }
    void DefaultServiceFactory(std::shared_ptr<ServiceFactory> value) {
        _defaultServiceFactory = std::move(value);
    }
    std::shared_ptr<Clip> currentContent() const { return _currentContent; }
    void currentContent(std::shared_ptr<Clip> value) { _currentContent = std::move(value); }
    std::shared_ptr<Clip> StageMC() const { return _stageMC; }
    void StageMC(std::shared_ptr<Clip> value) { _stageMC = std::move(value); }
    std::shared_ptr<Clip> userToolbar() const { return _userToolbar; }
    void userToolbar(std::shared_ptr<Clip> value) { _userToolbar = std::move(value); }
    std::shared_ptr<Clip> menuToolbarMC() const { return _menuToolbarMC; }
    void menuToolbarMC(std::shared_ptr<Clip> value) { _menuToolbarMC = std::move(value); }
    // A CommonToolbarConfigurationModel.
    platform::ObjectPtr menuToolbarConfigModel() const { return _menuToolbarConfigModel; }
    void menuToolbarConfigModel(platform::ObjectPtr value) { _menuToolbarConfigModel = std::move(value); }
    // A GlobalConfigModel.
    platform::ObjectPtr globalConfig() const { return _globalConfig; }
    void globalConfig(platform::ObjectPtr value) { _globalConfig = std::move(value); }
    std::shared_ptr<FrameworkConfigurationModel> FrameworkConfig() const { return _frameworkConfig; }
    void FrameworkConfig(std::shared_ptr<FrameworkConfigurationModel> value) {
        _frameworkConfig = std::move(value);
    }
    std::shared_ptr<Shema> CommunicationShema() const { return _communicationShema; }
    void CommunicationShema(std::shared_ptr<Shema> value) { _communicationShema = std::move(value); }
    std::shared_ptr<SerializationControllerType> SerializationController() const {
        return _serializationController;
    }
    void SerializationController(std::shared_ptr<SerializationControllerType> value) {
        _serializationController = std::move(value);
    }
    // A LoginMechanismType.
    platform::ObjectPtr LoginMechanism() const { return _loginMechanism; }
    void LoginMechanism(platform::ObjectPtr value) { _loginMechanism = std::move(value); }

    // Session
    const std::optional<std::string>& loginId() const { return _loginId; }
    void loginId(std::optional<std::string> value) { _loginId = std::move(value); }
    const std::optional<std::string>& username() const { return _username; }
    void username(std::optional<std::string> value) { _username = std::move(value); }
    const std::optional<std::string>& ContentSessionId() const { return _contentSessionId; }
    void ContentSessionId(std::optional<std::string> value) { _contentSessionId = std::move(value); }
    const std::optional<std::string>& ExternalGameId() const { return _externalGameId; }
    void ExternalGameId(std::optional<std::string> value) { _externalGameId = std::move(value); }
    std::int32_t TournamentId() const { return _tournamentId; }
    void TournamentId(std::int32_t value) { _tournamentId = value; }
    double ConfiguredContentId() const { return _configuredContentId; }
    void ConfiguredContentId(double value) { _configuredContentId = value; }
    double initialContentId() const { return _initialContentId; }
    void initialContentId(double value) { _initialContentId = value; }
    double initialConfiguredContentId() const { return _initialConfiguredContentId; }
    void initialConfiguredContentId(double value) { _initialConfiguredContentId = value; }
    bool RestoreMode() const { return _restoreMode; }
    void RestoreMode(bool value) { _restoreMode = value; }
    bool PlayForFun() const { return _playForFun; }
    void PlayForFun(bool value) { _playForFun = value; }
    bool DemoPlay() const { return _demoPlay; }
    void DemoPlay(bool value) { _demoPlay = value; }
    double DemoGameWithdrawAmountLimit() const { return _demoGameWithdrawAmountLimit; }
    void DemoGameWithdrawAmountLimit(double value) { _demoGameWithdrawAmountLimit = value; }

    // Transport
    const std::string& TransportType() const { return _transportType; }
    void TransportType(std::string value) { _transportType = std::move(value); }
    const std::string& HttpTransportUrl() const { return _httpTransportUrl; }
    void HttpTransportUrl(std::string value) { _httpTransportUrl = std::move(value); }
    bool PushPoll() const { return _pushPoll; }
    void PushPoll(bool value) { _pushPoll = value; }
    bool pingSend() const { return _pingSend; }
    void pingSend(bool value) { _pingSend = value; }
    double pingSendInterval() const { return _pingSendInterval; }
    void pingSendInterval(double value) { _pingSendInterval = value; }
    std::int32_t connectionRetryCount() const { return _connectionRetryCount; }
    void connectionRetryCount(std::int32_t value) { _connectionRetryCount = value; }
    bool messageRetry() const { return _messageRetry; }
    void messageRetry(bool value) { _messageRetry = value; }
    std::int32_t CompressionMsgLengthLimit() const { return _compressionMsgLengthLimit; }
    void CompressionMsgLengthLimit(std::int32_t value) { _compressionMsgLengthLimit = value; }
    bool FailoverMode() const { return _failoverMode; }
    void FailoverMode(bool value) { _failoverMode = value; }
    std::int32_t cryptoKeySize() const { return _cryptoKeySize; }
    void cryptoKeySize(std::int32_t value) { _cryptoKeySize = value; }
    const std::optional<std::string>& clientHostname() const { return _clientHostname; }
    void clientHostname(std::optional<std::string> value) { _clientHostname = std::move(value); }

    // Texts, pages and sizes
    const std::string& Language() const { return _language; }
    void Language(std::string value) { _language = std::move(value); }
    const std::string& DefaultLanguage() const { return _defaultLanguage; }
    void DefaultLanguage(std::string value) { _defaultLanguage = std::move(value); }
    const std::optional<std::string>& BaseContentPath() const { return _baseContentPath; }
    void BaseContentPath(std::optional<std::string> value) { _baseContentPath = std::move(value); }
    const std::optional<std::string>& cashierLink() const { return _cashierLink; }
    void cashierLink(std::optional<std::string> value) { _cashierLink = std::move(value); }
    const std::optional<std::string>& SelfExclusionURL() const { return _selfExclusionURL; }
    void SelfExclusionURL(std::optional<std::string> value) { _selfExclusionURL = std::move(value); }
    const std::optional<std::string>& HistoryURL() const { return _historyURL; }
    void HistoryURL(std::optional<std::string> value) { _historyURL = std::move(value); }
    const std::optional<std::string>& AboutURL() const { return _aboutURL; }
    void AboutURL(std::optional<std::string> value) { _aboutURL = std::move(value); }
    const std::optional<std::string>& ServerVersion() const { return _serverVersion; }
    void ServerVersion(std::optional<std::string> value) { _serverVersion = std::move(value); }
    const std::optional<std::string>& ClientVersion() const { return _clientVersion; }
    void ClientVersion(std::optional<std::string> value) { _clientVersion = std::move(value); }
    Point ContentSize() const { return _contentSize; }
    void ContentSize(Point value) { _contentSize = value; }
    double asyncBetSendingInterval() const { return _asyncBetSendingInterval; }
    void asyncBetSendingInterval(double value) { _asyncBetSendingInterval = value; }
    bool VexelLoadingStarted() const { return _vexelLoadingStarted; }
    void VexelLoadingStarted(bool value) { _vexelLoadingStarted = value; }

    // Kept but read by nothing
    const std::optional<std::string>& facebookAppId() const { return _facebookAppId; }
    void facebookAppId(std::optional<std::string> value) { _facebookAppId = std::move(value); }
    Point FacebookAppContentSize() const { return _facebookAppContentSize; }
    void FacebookAppContentSize(Point value) { _facebookAppContentSize = value; }
    std::int32_t cryptoBlockSize() const { return _cryptoBlockSize; }
    void cryptoBlockSize(std::int32_t value) { _cryptoBlockSize = value; }
    const std::optional<std::string>& LocalizationShemaURL() const { return _localizationShemaURL; }
    void LocalizationShemaURL(std::optional<std::string> value) { _localizationShemaURL = std::move(value); }
    double ConfiguredContentGroupId() const { return _configuredContentGroupId; }
    void ConfiguredContentGroupId(double value) { _configuredContentGroupId = value; }
    const std::optional<std::string>& SessionId() const { return _sessionId; }
    void SessionId(std::optional<std::string> value) { _sessionId = std::move(value); }
    const std::optional<std::string>& GameId() const { return _gameId; }
    void GameId(std::optional<std::string> value) { _gameId = std::move(value); }
    const std::optional<std::string>& userGuid() const { return _userGuid; }
    void userGuid(std::optional<std::string> value) { _userGuid = std::move(value); }

private:
    std::shared_ptr<ServiceFactory> _serviceFactory;
    platform::ObjectPtr _contentLaunchConf;
    // Shared references
    std::shared_ptr<ServiceFactory> _defaultServiceFactory;
    std::shared_ptr<Clip> _currentContent;
    std::shared_ptr<Clip> _stageMC;
    std::shared_ptr<Clip> _userToolbar;
    std::shared_ptr<Clip> _menuToolbarMC;
    platform::ObjectPtr _menuToolbarConfigModel;
    platform::ObjectPtr _globalConfig;
    std::shared_ptr<FrameworkConfigurationModel> _frameworkConfig;
    std::shared_ptr<Shema> _communicationShema;
    std::shared_ptr<SerializationControllerType> _serializationController;
    platform::ObjectPtr _loginMechanism;
    // Session
    std::optional<std::string> _loginId;
    std::optional<std::string> _username;
    std::optional<std::string> _contentSessionId;
    std::optional<std::string> _externalGameId;
    std::int32_t _tournamentId{-1};
    double _configuredContentId{0};
    double _initialContentId{1};
    double _initialConfiguredContentId{1};
    bool _restoreMode{false};
    bool _playForFun{false};
    bool _demoPlay{false};
    double _demoGameWithdrawAmountLimit{NOT_A_NUMBER};
    // Transport
    std::string _transportType{"Socket"};
    std::string _httpTransportUrl{"http://127.0.0.1/QxRgs/GameApi/Service/"};
    bool _pushPoll{true};
    bool _pingSend{true};
    double _pingSendInterval{30000};
    std::int32_t _connectionRetryCount{3};
    bool _messageRetry{true};
    std::int32_t _compressionMsgLengthLimit{1000};
    bool _failoverMode{false};
    std::int32_t _cryptoKeySize{128};
    std::optional<std::string> _clientHostname;
    // Texts, pages and sizes
    std::string _language{"en"};
    std::string _defaultLanguage{"en"};
    std::optional<std::string> _baseContentPath;
    std::optional<std::string> _cashierLink;
    std::optional<std::string> _selfExclusionURL{DEFAULT_PUBLIC_PAGE};
    std::optional<std::string> _historyURL{DEFAULT_PUBLIC_PAGE};
    std::optional<std::string> _aboutURL;
    std::optional<std::string> _serverVersion;
    std::optional<std::string> _clientVersion;
    Point _contentSize{1024, 786};
    double _asyncBetSendingInterval{NOT_A_NUMBER};
    bool _vexelLoadingStarted{false};
    // Kept but read by nothing
    std::optional<std::string> _facebookAppId;
    Point _facebookAppContentSize{760, 548};
    std::int32_t _cryptoBlockSize{128};
    std::optional<std::string> _localizationShemaURL;
    double _configuredContentGroupId{-1};
    std::optional<std::string> _sessionId;
    std::optional<std::string> _gameId;
    std::optional<std::string> _userGuid;
};

} // namespace client::settings
