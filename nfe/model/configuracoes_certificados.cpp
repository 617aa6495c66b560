#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/rotinas_bytes.h"

TCertificadosConf::TCertificadosConf(TConfiguracoes* configuracoes)
    : TParteConf(configuracoes, QStringLiteral("CertificadosConf")) {}

void TCertificadosConf::SetArquivoPFX(const QString& valor) {
  arquivoPFX_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetArquivoPFX(valor);
}

void TCertificadosConf::SetDadosPFX(const QByteArray& valor) {
  dadosPFX_ = valor;
  if (AjustesFachadaSSL* f = Fachada()) f->SetDadosPFX(valor);
}

void TCertificadosConf::SetNumeroSerie(const QString& valor) {
  QString semBrancos = valor;
  semBrancos.remove(u' ');
  numeroSerie_ = semBrancos.toUpper().trimmed();
  if (AjustesFachadaSSL* f = Fachada()) f->SetNumeroSerie(numeroSerie_);
}

QByteArray TCertificadosConf::Senha() const { return EmbaralharTexto(senhaGuardada_, chaveSenha_); }

// A new password is scrambled under a key taken from the time of day, so
// that it never sits in memory as typed.
void TCertificadosConf::SetSenha(const QByteArray& valor) {
  if (valor == Senha()) return;
  chaveSenha_ = Relogio::Agora().time().toString(QStringLiteral("hhmmsszzz")).toLatin1();
  senhaGuardada_ = EmbaralharTexto(valor, chaveSenha_);
  if (AjustesFachadaSSL* f = Fachada()) f->SetSenha(valor);
}

void TCertificadosConf::Assign(const TCertificadosConf& de) {
  SetDadosPFX(de.DadosPFX());
  SetSenha(de.Senha());
  SetNumeroSerie(de.NumeroSerie());
  SetArquivoPFX(de.ArquivoPFX());
}

namespace {
// The certificate's data are bytes, and the text cipher cannot carry a NUL
// byte through (a NUL that meets its key byte comes back as that byte):
// under a key they are enciphered in their Base64 form.
QString CifrarDadosPFXConf(const QByteArray& dados, const QByteArray& chave) {
  return chave.isEmpty() ? CifrarSegredoIni(dados, chave) : CifrarSegredoIni(CodificarBase64(dados), chave);
}

QByteArray DecifrarDadosPFXConf(const QString& texto, const QByteArray& chave) {
  const QByteArray bytes = DecifrarSegredoIni(texto, chave);
  return chave.isEmpty() ? bytes : DecodificarBase64(bytes);
}
}  // namespace

void TCertificadosConf::GravarIni(TIni& AIni) {
  const QString dfe = QStringLiteral("DFe");
  const QByteArray& chave = Configuracoes().ChaveCryptINI;
  AIni.WriteString(dfe, QStringLiteral("ArquivoPFX"), ArquivoPFX());
  AIni.WriteString(dfe, QStringLiteral("DadosPFX"), CifrarDadosPFXConf(DadosPFX(), chave));
  AIni.WriteString(dfe, QStringLiteral("NumeroSerie"), NumeroSerie());
  AIni.WriteString(dfe, QStringLiteral("Senha"), CifrarSegredoIni(Senha(), chave));
  AIni.WriteBool(dfe, QStringLiteral("VerificarValidade"), VerificarValidade);
}

void TCertificadosConf::LerIni(const TIni& AIni) {
  const QString dfe = QStringLiteral("DFe");
  const QByteArray& chave = Configuracoes().ChaveCryptINI;
  SetArquivoPFX(AIni.ReadString(dfe, QStringLiteral("ArquivoPFX"), ArquivoPFX()));
  SetDadosPFX(DecifrarDadosPFXConf(
      AIni.ReadString(dfe, QStringLiteral("DadosPFX"), CifrarDadosPFXConf(DadosPFX(), chave)), chave));
  SetNumeroSerie(AIni.ReadString(dfe, QStringLiteral("NumeroSerie"), NumeroSerie()));
  SetSenha(DecifrarSegredoIni(AIni.ReadString(dfe, QStringLiteral("Senha"), CifrarSegredoIni(Senha(), chave)), chave));
  VerificarValidade = AIni.ReadBool(dfe, QStringLiteral("VerificarValidade"), VerificarValidade);
}
