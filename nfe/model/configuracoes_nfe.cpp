#include "nfe/model/configuracoes_nfe.h"

#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/rotinas_texto.h"

namespace {
const QString SecaoNFeConf = QStringLiteral("NFe");
}  // namespace

TConfiguracoesNFe::TConfiguracoesNFe(QObject* AOwner) : TConfiguracoes(AOwner, SemPartes{}) {
  CriarPartes();
  SessaoIni = SecaoNFeConf;
  WebServices().ResourceName = QStringLiteral("VAZaNFeServicos");
}

TGeralConfNFe& TConfiguracoesNFe::Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }

TArquivosConfNFe& TConfiguracoesNFe::Arquivos() const {
  return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos());
}

TGeralConf* TConfiguracoesNFe::CriarGeralConf() { return new TGeralConfNFe(this); }
TArquivosConf* TConfiguracoesNFe::CriarArquivosConf() { return new TArquivosConfNFe(this); }

void TGeralConfNFe::SetModeloDF(TnfModeloDF valor) {
  modeloDF_ = valor;
  modeloDFCodigo_ = ModeloDFToStr(valor).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& valor) {
  bool ok = false;
  const qlonglong numero = valor.trimmed().toLongLong(&ok);
  idCSC_ = PreencherEsquerda(QString::number(ok && numero > 0 ? numero : 0), 6, u'0');
}

void TGeralConfNFe::Assign(const TGeralConf& de) {
  TGeralConf::Assign(de);
  const auto* nfe = dynamic_cast<const TGeralConfNFe*>(&de);
  if (!nfe) return;
  SetModeloDF(nfe->ModeloDF());
  VersaoDF = nfe->VersaoDF;
  AtualizarXMLCancelado = nfe->AtualizarXMLCancelado;
  SetIdCSC(nfe->IdCSC());
  SetCSC(nfe->CSC());
  VersaoQRCode = nfe->VersaoQRCode;
  CamposFatObrigatorios = nfe->CamposFatObrigatorios;
  ForcarGerarTagRejeicao938 = nfe->ForcarGerarTagRejeicao938;
}

void TGeralConfNFe::GravarIni(TIni& AIni) {
  TGeralConf::GravarIni(AIni);
  const QString& s = SecaoNFeConf;
  GravarEnumConf(AIni, s, QStringLiteral("ModeloDF"), ModeloDF());
  GravarEnumConf(AIni, s, QStringLiteral("VersaoDF"), VersaoDF);
  AIni.WriteBool(s, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
  AIni.WriteString(s, QStringLiteral("IdCSC"), IdCSC());
  AIni.WriteString(s, QStringLiteral("CSC"), CSC());
  GravarEnumConf(AIni, s, QStringLiteral("VersaoQRCode"), VersaoQRCode);
  AIni.WriteBool(s, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
  GravarEnumConf(AIni, s, QStringLiteral("TagNT2018005"), ForcarGerarTagRejeicao938);
}

void TGeralConfNFe::LerIni(const TIni& AIni) {
  TGeralConf::LerIni(AIni);
  const QString& s = SecaoNFeConf;
  SetModeloDF(LerEnumConf(AIni, s, QStringLiteral("ModeloDF"), ModeloDF(), TnfModeloDF::moNFCe));
  VersaoDF = LerEnumConf(AIni, s, QStringLiteral("VersaoDF"), VersaoDF, TnfVersaoDF::ve400);
  AtualizarXMLCancelado = AIni.ReadBool(s, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
  const QString idCSC = AIni.ReadString(s, QStringLiteral("IdCSC"), IdCSC());
  if (!idCSC.isEmpty()) SetIdCSC(idCSC);  // an id never set stays empty
  SetCSC(AIni.ReadString(s, QStringLiteral("CSC"), CSC()));
  VersaoQRCode = LerEnumConf(AIni, s, QStringLiteral("VersaoQRCode"), VersaoQRCode, TnfVersaoQrCode::veqr200);
  CamposFatObrigatorios = AIni.ReadBool(s, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
  ForcarGerarTagRejeicao938 = LerEnumConf(AIni, s, QStringLiteral("TagNT2018005"), ForcarGerarTagRejeicao938,
                                          TForcarGeracaoTag::fgtSempre);
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& Data, const QString& CNPJ, int Modelo) {
  QString nome;
  if (Modelo == 0)
    nome = Dono() ? Dono()->GetNomeModeloDFe() : QStringLiteral("NFe");
  else if (Modelo == 55)
    nome = QStringLiteral("NFe");
  else if (Modelo == 65)
    nome = QStringLiteral("NFCe");
  return GetPath(PathNFe, nome, CNPJ, Data, nome);
}

QString TArquivosConfNFe::GetPathEvento(TnfTpEvento tipoEvento, const QString& CNPJ, const QDateTime& Data) {
  return AcrescentarLiteralEvento(GetPath(PathEvento, QStringLiteral("Evento"), CNPJ, Data), tipoEvento);
}

QString TArquivosConfNFe::GetPathInu(const QString& CNPJ) {
  return GetPath(PathInu, QStringLiteral("Inu"), CNPJ, Relogio::Agora());
}

void TArquivosConfNFe::Assign(const TArquivosConf& de) {
  TArquivosConf::Assign(de);
  const auto* nfe = dynamic_cast<const TArquivosConfNFe*>(&de);
  if (!nfe) return;
  EmissaoPathNFe = nfe->EmissaoPathNFe;
  SalvarEvento = nfe->SalvarEvento;
  SalvarApenasNFeProcessadas = nfe->SalvarApenasNFeProcessadas;
  NormatizarMunicipios = nfe->NormatizarMunicipios;
  PathNFe = nfe->PathNFe;
  PathInu = nfe->PathInu;
  PathEvento = nfe->PathEvento;
  PathArquivoMunicipios = nfe->PathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(TIni& AIni) {
  TArquivosConf::GravarIni(AIni);
  const QString& s = SecaoNFeConf;
  AIni.WriteBool(s, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
  AIni.WriteBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
  AIni.WriteBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
  AIni.WriteBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
  AIni.WriteString(s, QStringLiteral("PathNFe"), PathNFe);
  AIni.WriteString(s, QStringLiteral("PathInu"), PathInu);
  AIni.WriteString(s, QStringLiteral("PathEvento"), PathEvento);
  AIni.WriteString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const TIni& AIni) {
  TArquivosConf::LerIni(AIni);
  const QString& s = SecaoNFeConf;
  EmissaoPathNFe = AIni.ReadBool(s, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
  SalvarEvento = AIni.ReadBool(s, QStringLiteral("SalvarEvento"), SalvarEvento);
  SalvarApenasNFeProcessadas =
      AIni.ReadBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
  NormatizarMunicipios = AIni.ReadBool(s, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
  PathNFe = AIni.ReadString(s, QStringLiteral("PathNFe"), PathNFe);
  PathInu = AIni.ReadString(s, QStringLiteral("PathInu"), PathInu);
  PathEvento = AIni.ReadString(s, QStringLiteral("PathEvento"), PathEvento);
  PathArquivoMunicipios = AIni.ReadString(s, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}
