#include <QFile>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/estados.h"

TWebServicesConf::TWebServicesConf(TConfiguracoes* configuracoes)
    : TParteConf(configuracoes, QStringLiteral("WebServicesConf")) {}

void TWebServicesConf::SetUF(const QString& valor) {
  const int codigo = ConverterUFCodigo(valor);
  if (codigo <= 0 || CUFToUF(codigo) != valor) return;
  uf_ = valor;
  ufCodigo_ = codigo;
}

int TWebServicesConf::AmbienteCodigo() const { return TipoAmbienteToStr(Ambiente).toInt(); }

void TWebServicesConf::SetProxyHost(const QString& valor) {
  proxyHost_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetProxyHost(valor);
}

void TWebServicesConf::SetProxyPort(const QString& valor) {
  proxyPort_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetProxyPort(valor);
}

void TWebServicesConf::SetProxyUser(const QString& valor) {
  proxyUser_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetProxyUser(valor);
}

void TWebServicesConf::SetProxyPass(const QString& valor) {
  proxyPass_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetProxyPass(valor);
}

void TWebServicesConf::SetTentativas(int valor) { tentativas_ = valor <= 0 ? 5 : valor; }

void TWebServicesConf::SetIntervaloTentativas(unsigned valor) { intervaloTentativas_ = valor <= 1000 ? 1000 : valor; }

void TWebServicesConf::SetTimeOut(int valor) {
  timeOut_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetTimeOut(valor);
}

void TWebServicesConf::SetTimeOutPorThread(bool valor) {
  timeOutPorThread_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetTimeOutPorThread(valor);
}

void TWebServicesConf::SetSSLType(TSSLType valor) {
  sslType_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetSSLType(valor);
}

void TWebServicesConf::LerParams() {
  const QString nome = Configuracoes().Arquivos().IniServicos();
  QFile arquivo(nome.isEmpty() ? QString() : ResolverCaminho(nome));
  if (nome.isEmpty() || !arquivo.exists()) arquivo.setFileName(QStringLiteral(":/") + ResourceName);
  Params = arquivo.open(QIODevice::ReadOnly) ? LinhasDeTextoConf(arquivo.readAll()) : QStringList();
}

void TWebServicesConf::Assign(const TWebServicesConf& de) {
  SetUF(de.UF());
  Ambiente = de.Ambiente;
  Visualizar = de.Visualizar;
  SetProxyHost(de.ProxyHost());
  SetProxyPort(de.ProxyPort());
  SetProxyUser(de.ProxyUser());
  SetProxyPass(de.ProxyPass());
  AguardarConsultaRet = de.AguardarConsultaRet;
  SetTentativas(de.Tentativas());
  SetIntervaloTentativas(de.IntervaloTentativas());
  AjustaAguardaConsultaRet = de.AjustaAguardaConsultaRet;
  Salvar = de.Salvar;
  Params = de.Params;
  SetTimeOut(de.TimeOut());
  SetTimeOutPorThread(de.TimeOutPorThread());
  QuebradeLinha = de.QuebradeLinha;
  timeZoneConf_.Assign(de.TimeZoneConf());
  SetSSLType(de.SSLType());
  ResourceName = de.ResourceName;
}

namespace {
// The proxy password's key: the configuration's key when not blank, else
// the proxy host.
QByteArray ChaveSenhaProxyConf(const TConfiguracoes& cfg, const QString& host) {
  return cfg.ChaveCryptINI.trimmed().isEmpty() ? host.toUtf8() : cfg.ChaveCryptINI;
}
}  // namespace

void TWebServicesConf::GravarIni(TIni& AIni) {
  const QString dfe = QStringLiteral("DFe"), proxy = QStringLiteral("Proxy"), s = Secao();
  AIni.WriteString(dfe, QStringLiteral("UF"), UF());
  if (!s.isEmpty()) {
    GravarEnumConf(AIni, s, QStringLiteral("Ambiente"), Ambiente);
    AIni.WriteBool(s, QStringLiteral("Visualizar"), Visualizar);
  }
  AIni.WriteString(proxy, QStringLiteral("Servidor"), ProxyHost());
  AIni.WriteString(proxy, QStringLiteral("Porta"), ProxyPort());
  AIni.WriteString(proxy, QStringLiteral("Usuario"), ProxyUser());
  AIni.WriteString(proxy, QStringLiteral("Senha"),
                   CifrarSegredoIni(ProxyPass().toUtf8(), ChaveSenhaProxyConf(Configuracoes(), ProxyHost())));
  if (!s.isEmpty()) {
    AIni.WriteInteger(s, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet));
    AIni.WriteInteger(s, QStringLiteral("Tentativas"), Tentativas());
    AIni.WriteInteger(s, QStringLiteral("IntervaloTentativas"), static_cast<int>(IntervaloTentativas()));
    AIni.WriteBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AIni.WriteBool(s, QStringLiteral("SalvarWS"), Salvar);
    AIni.WriteInteger(s, QStringLiteral("Timeout"), TimeOut());
    AIni.WriteBool(s, QStringLiteral("TimeoutPorThread"), TimeOutPorThread());
    AIni.WriteString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
  }
  GravarEnumConf(AIni, dfe, QStringLiteral("TimeZone.Modo"), TimeZoneConf().ModoDeteccao());
  AIni.WriteString(dfe, QStringLiteral("TimeZone.Str"), TimeZoneConf().TimeZoneStr());
  if (!s.isEmpty()) GravarEnumConf(AIni, s, QStringLiteral("SSLType"), SSLType());
}

void TWebServicesConf::LerIni(const TIni& AIni) {
  const QString dfe = QStringLiteral("DFe"), proxy = QStringLiteral("Proxy"), s = Secao();
  SetUF(AIni.ReadString(dfe, QStringLiteral("UF"), UF()));
  if (!s.isEmpty()) {
    Ambiente = LerEnumConf(AIni, s, QStringLiteral("Ambiente"), Ambiente, TnfTipoAmbiente::taHomologacao);
    Visualizar = AIni.ReadBool(s, QStringLiteral("Visualizar"), Visualizar);
  }
  SetProxyHost(AIni.ReadString(proxy, QStringLiteral("Servidor"), ProxyHost()));
  SetProxyPort(AIni.ReadString(proxy, QStringLiteral("Porta"), ProxyPort()));
  SetProxyUser(AIni.ReadString(proxy, QStringLiteral("Usuario"), ProxyUser()));
  const QByteArray chave = ChaveSenhaProxyConf(Configuracoes(), ProxyHost());
  SetProxyPass(QString::fromUtf8(DecifrarSegredoIni(
      AIni.ReadString(proxy, QStringLiteral("Senha"), CifrarSegredoIni(ProxyPass().toUtf8(), chave)), chave)));
  if (!s.isEmpty()) {
    AguardarConsultaRet = static_cast<unsigned>(qMax(
        0, LerInteiroConf(AIni, s, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet))));
    SetTentativas(LerInteiroConf(AIni, s, QStringLiteral("Tentativas"), Tentativas()));
    SetIntervaloTentativas(static_cast<unsigned>(qMax(
        0, LerInteiroConf(AIni, s, QStringLiteral("IntervaloTentativas"), static_cast<int>(IntervaloTentativas())))));
    AjustaAguardaConsultaRet = AIni.ReadBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    Salvar = AIni.ReadBool(s, QStringLiteral("SalvarWS"), Salvar);
    SetTimeOut(LerInteiroConf(AIni, s, QStringLiteral("Timeout"), TimeOut()));
    SetTimeOutPorThread(AIni.ReadBool(s, QStringLiteral("TimeoutPorThread"), TimeOutPorThread()));
    QuebradeLinha = AIni.ReadString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
  }
  LerFusoHorarioConf(AIni);
  if (!s.isEmpty()) SetSSLType(LerEnumConf(AIni, s, QStringLiteral("SSLType"), SSLType(), TSSLType::LT_TLSv1_3));
}

// A text the time-zone setting refuses keeps the one it has.
void TWebServicesConf::LerFusoHorarioConf(const TIni& AIni) {
  const QString dfe = QStringLiteral("DFe");
  timeZoneConf_.SetModoDeteccao(LerEnumConf(AIni, dfe, QStringLiteral("TimeZone.Modo"), timeZoneConf_.ModoDeteccao(),
                                            TTimeZoneModoDeteccao::tzManual));
  try {
    timeZoneConf_.SetTimeZoneStr(AIni.ReadString(dfe, QStringLiteral("TimeZone.Str"), timeZoneConf_.TimeZoneStr()));
  } catch (const tMeuErro&) {
  }
}
