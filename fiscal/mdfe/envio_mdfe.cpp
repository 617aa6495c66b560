#include "fiscal/mdfe/envio_mdfe.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/preenchimento_mdfe.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "nfe/mdfe/componente_mdfe.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/enumerados.h"

namespace {
const QString kTituloEnvioMdf = QStringLiteral("Erro ao Enviar o Manifesto de Documentos Fiscais");

void RecusarEnvioMdf(const QString& texto, QWidget* foco) {
  ExibirMensagem(kTituloEnvioMdf, texto, 1, 1);
  if (foco) foco->setFocus();
}

// The fields the authority refuses a manifest without: total value, gross
// weight, a driver, the kind of wheelset and a loading place.  False, with
// the focus on what is missing, when the manifest cannot go.
bool ManifestoCompletoMdf(tCadManDocFisEle& f) {
  const auto campo = [&f](const char* nome) { return f.p->FieldByName(QString::fromLatin1(nome)); };
  if (campo("ValTot")->AsFloat() == 0) {
    RecusarEnvioMdf(QStringLiteral("Falta preencher o campo Valor Total."), f.findChild<QWidget*>("eValTot"));
    return false;
  }
  if (campo("PesBru")->AsFloat() == 0) {
    RecusarEnvioMdf(QStringLiteral("Falta preencher o campo Peso Bruto."), f.findChild<QWidget*>("ePesBru"));
    return false;
  }
  if (!f.qCon->Active() || f.qCon->IsEmpty()) {
    RecusarEnvioMdf(QStringLiteral("Falta lançar o condutor do veículo."), nullptr);
    f.bInsCon->click();
    return false;
  }
  if (campo("CodTipRod")->AsString().trimmed().isEmpty()) {
    RecusarEnvioMdf(QStringLiteral("Falta Tipo de Rodado do veículo."), f.findChild<QWidget*>("eCodTipRod"));
    return false;
  }
  if (!f.qLocCar->Active() || f.qLocCar->IsEmpty()) {
    RecusarEnvioMdf(QStringLiteral("Falta Informar Locais de Carregamento."), nullptr);
    f.bInsLocCar->click();
    return false;
  }
  return true;
}

bool CriarPastasMdf() {
  for (const char* pasta : {"\\Db\\xml", "\\Db\\xml\\MDFe", "\\Db\\xml\\RecMDFe"}) {
    const QString caminho = ResolverCaminho(QString::fromLatin1(pasta));
    if (!QDir().mkpath(caminho)) {
      ExibirMensagem(kTituloEnvioMdf, QStringLiteral("Não foi possível criar a pasta ") + caminho, 1, 1);
      return false;
    }
  }
  return true;
}

// What goes out is what is stored: an edit is posted, else the record is
// read again in case another workstation changed it.
void LerCabecalhoMdf(tCadManDocFisEle& f) {
  if (f.p->Editando()) {
    f.p->Post();
    return;
  }
  const int cod = f.CodigoAtual();
  f.p->Refresh();
  f.p->Locate(QStringLiteral("Cod"), cod);
  f.MostrarManifesto();
}

// False when the status stops the send: an authorised manifest is offered
// for printing instead, a cancelled one is refused.
bool SituacaoPermiteEnvioMdf(tCadManDocFisEle& f) {
  const int situacao = f.Situacao();
  if (situacao == 3) {
    if (ExibirMensagem(kTituloEnvioMdf,
                       QStringLiteral("Esse Manifesto de Documentos Fiscais já foi enviado para Receita Estadual, "
                                      "Deseja Imprimir?"),
                       2, 2) == 1)
      f.ImprimirDamdfe();
    return false;
  }
  if (situacao == 5) {
    ExibirMensagem(kTituloEnvioMdf, QStringLiteral("Manifesto de Documentos Fiscais está Cancelado."), 1, 1);
    return false;
  }
  return true;
}

// A file of the stored key or of the new document means an
// earlier send left it (or the manifest was authorised and closed).
bool XmlJaExisteMdf(const QString& guardada, const QString& nova) {
  for (const QString& id : {guardada, nova})
    if (!id.isEmpty() && QFile::exists(ArquivoXmlMdf(id))) return true;
  return false;
}

void RegistrarFalhaMdf(int numero, int cStatEnvio, int cStatProtocolo) {
  TIni log(QStringLiteral("\\ini\\logMDFe.ini"));
  log.WriteString(QStringLiteral("Alertas 2"),
                  QString::number(numero) + u'-' + Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                  QStringLiteral("Estatus do Envio: ") + QString::number(cStatEnvio) +
                      QStringLiteral(" Status da MDFe: ") + QString::number(cStatProtocolo));
}

QString MensagemDeExcecaoMdf(const std::exception& e) {
  if (const auto* meu = dynamic_cast<const tMeuErro*>(&e)) return meu->Mensagem();
  return QString::fromUtf8(e.what());
}

// The authority's status for a key it has no manifest of.
constexpr int kMdfeNaoConstaNaBase = 217;

// The authorised manifest recorded, its file written with the protocol, and
// its DAMDFE made.  The text of a failure of the file or print.
QString RegistrarAutorizadoMdf(tCadManDocFisEle& f, TVAZaMDFe& c, const TManifestoMDFe& m) {
  f.GravarSituacao(3, 1, m.Id());
  try {
    c.GravarXML(m, m.Id() + QStringLiteral("-MDFe.xml"), PastaXmlMdf());
    f.DamdfeAutorizado(m);
  } catch (const std::exception& e) {
    // Authorised all the same: the file or the print is what failed.
    return MensagemDeExcecaoMdf(e);
  }
  return {};
}

// A manifest left awaiting the authority's answer (status 1 with its signed
// file) is asked for by its key before anything else goes out: authorised,
// it is recorded so; unknown to the authority, the file is dropped and the
// send goes on (true); any other answer leaves it awaiting.
bool ResolverPendenteMdf(tCadManDocFisEle& f, const QString& id) {
  TVAZaMDFe& c = f.Componente();
  QString erro;
  c.ConsultarCStat = 0;
  try {
    c.Manifestos.clear();
    c.LoadFromFile(ArquivoXmlMdf(id));
    c.Consultar();
    if (c.Manifestos.front().Confirmado()) erro = RegistrarAutorizadoMdf(f, c, c.Manifestos.front());
    else erro = QString::number(c.ConsultarCStat) + QStringLiteral(" - ") + c.Manifestos.front().Protocolo.xMotivo;
  } catch (const std::exception& e) {
    if (c.ConsultarCStat == kMdfeNaoConstaNaBase) {
      f.GravarSituacao(2, 0, id);
      ApagarXmlMdf(id);
      return true;
    }
    erro = TraduzirErroEnvioMdf(MensagemDeExcecaoMdf(e));
  }
  if (!erro.isEmpty()) ExibirMensagem(kTituloEnvioMdf, erro, 1, 1);
  return false;
}
}  // namespace

void ConfigurarComponenteMdf(TVAZaMDFe& componente) {
  const TIni ini(QStringLiteral("\\NFe\\NFe.ini"));
  TConfiguracoes& c = componente.Configuracoes();
  c.Certificados().SetNumeroSerie(ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("NumSerie")));
  // The user's store keeps each certificate as the file it was imported
  // from: without its password the serial is never found.
  c.Certificados().SetSenha(ini.ReadString(QStringLiteral("Certificado"), QStringLiteral("Senha")).toUtf8());
  c.Certificados().VerificarValidade = false;
  c.Arquivos().AdicionarLiteral = true;
  c.Arquivos().SetSepararPorMes(true);
  c.Arquivos().SetPathSchemas(ResolverCaminho(QStringLiteral("\\Nfe\\Schemas\\MDFe")));
  c.Arquivos().SetPathSalvar(PastaXmlMdf());
  c.Geral().SetSSLLib(TSSLLib::libCapicom);
  bool ok = false;
  c.Geral().FormaEmissao =
      StrToTipoEmissao(ok, QString::number(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("FormaEmissao"), 0) + 1));
  c.Geral().Salvar = false;
  c.WebServices().AguardarConsultaRet = 0;
  c.WebServices().AjustaAguardaConsultaRet = false;
  c.WebServices().SetUF(ini.ReadString(QStringLiteral("WebService"), QStringLiteral("UF"), QStringLiteral("PR")));
  c.WebServices().Ambiente = TipoAmbienteMdf(ini) == 1 ? TnfTipoAmbiente::taProducao : TnfTipoAmbiente::taHomologacao;
  c.WebServices().Visualizar = false;
  c.WebServices().SetIntervaloTentativas(0);
  c.WebServices().SetTentativas(5);
}

QString PastaXmlMdf() { return ResolverCaminho(QStringLiteral("\\Db\\Xml\\MDFe")) + u'/'; }

QString ArquivoXmlMdf(const QString& id) { return PastaXmlMdf() + id + QStringLiteral("-MDFe.xml"); }

void ApagarXmlMdf(const QString& id) {
  const QString nome = id + QStringLiteral("-MDFe.xml");
  const QDir pasta(PastaXmlMdf());
  for (const QString& arquivo : pasta.entryList(QDir::Files))
    if (arquivo.compare(nome, Qt::CaseInsensitive) == 0) QFile::remove(pasta.filePath(arquivo));
}

QString TraduzirErroEnvioMdf(const QString& erro) {
  const QString maiusculo = erro.toUpper();
  if (maiusculo.contains(QStringLiteral("EXISTE MDF-E NAO ENCERRADO PARA ESTA PLACA, UF CARREGAMENTO E UF DESCARREGAMENTO")))
    return QStringLiteral("Existe MDF-e para esta mesma placa do veículo, UF de carregamento e UF de descarregamento que "
                          "ainda não foi encerrado.");
  if (maiusculo.contains(QStringLiteral("DENEGADA")))
    return QStringLiteral("Nota Fiscal está Denegada.|Alguns Motivos possíveis com o cliente ou com sua empresa:|"
                          "-Problemas relacionados com o Fisco;|-O CNPJ ou Inscrição Estadual Baixados.|"
                          "Consulte a situação do CNPJ no site público do Sintegra (www.sintegra.gov.br).");
  if (maiusculo.contains(QStringLiteral("INATIVO")))
    return QStringLiteral("Erro: Inativo ou Inoperante.|O Site da Receita pode estar em manutenção no momento.|"
                          "Tente mais tarde.");
  return erro;
}

void EnviarManifestoMdf(tCadManDocFisEle& f) {
  if (!f.p->Active() || f.p->IsEmpty() || !ManifestoCompletoMdf(f) || !CriarPastasMdf()) return;
  LerCabecalhoMdf(f);
  if (!SituacaoPermiteEnvioMdf(f)) return;
  const QString pendente = f.p->FieldByName(QStringLiteral("ChaAce"))->AsString().trimmed();
  if (f.Situacao() == 1 && !pendente.isEmpty() && QFile::exists(ArquivoXmlMdf(pendente)) &&
      !ResolverPendenteMdf(f, pendente))
    return;
  const int numero = f.p->FieldByName(QStringLiteral("Num"))->AsInteger();
  TVAZaMDFe& c = f.Componente();
  QString erro;
  try {
    f.PrepararComponente(QString::number(numero));
    c.Manifestos.clear();
    c.Manifestos.push_back({f.Manifestos.front(), {}, {}, 0});
    if (XmlJaExisteMdf(f.p->FieldByName(QStringLiteral("ChaAce"))->AsString().trimmed(), c.Manifestos.front().Id())) {
      ExibirMensagem(QStringLiteral("XML já existe para esse manifesto"),
                     QStringLiteral("Ocorreu uma tentativa mal sucedida de enviar esse manifesto de documentos "
                                    "fiscais, favor entrar em contato com o suporte"),
                     1, 1);
      return;
    }
    c.GerarMDFe();
  } catch (const std::exception& e) {
    // Nothing went out and nothing was recorded: the manifest stays as it was.
    ExibirMensagem(kTituloEnvioMdf, MensagemDeExcecaoMdf(e), 1, 1);
    return;
  }
  TManifestoMDFe& m = c.Manifestos.front();
  f.GravarSituacao(1, 0, m.Id());
  const QString nome = m.Id() + QStringLiteral("-MDFe.xml");
  try {
    c.GravarXML(m, nome, PastaXmlMdf());
    c.Envia(QStringLiteral("0"));
  } catch (const std::exception& e) {
    erro = TraduzirErroEnvioMdf(MensagemDeExcecaoMdf(e));
  }
  if (m.Confirmado()) {
    erro = RegistrarAutorizadoMdf(f, c, m);
  } else if (!c.EnviarNRec.isEmpty() && m.Protocolo.cStat == 0) {
    // The batch was accepted and its outcome is unknown: the manifest may be
    // authorised, so its file and key stay, awaiting (status 1), for the
    // next send to ask the authority.
  } else {
    RegistrarFalhaMdf(numero, c.EnviarCStat, m.Protocolo.cStat);
    f.GravarSituacao(2, 0, m.Id());
    ApagarXmlMdf(m.Id());
  }
  if (!erro.isEmpty()) ExibirMensagem(kTituloEnvioMdf, erro, 1, 1);
}
