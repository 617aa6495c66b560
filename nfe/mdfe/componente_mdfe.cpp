#include "nfe/mdfe/componente_mdfe.h"

#include <QFile>
#include <algorithm>

#include "foundation/relogio.h"
#include "nfe/mdfe/mdfe_assinatura.h"
#include "nfe/mdfe/validacao_mdfe.h"
#include "nfe/mdfe/webservice_mdfe.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/leitor.h"
#include "nfe/model/valor_campo.h"

namespace {
constexpr int kPausaMinimaMdfe = 1000;

QString RecusaMdfe(int cStat, const QString& xMotivo) { return QString::number(cStat) + QStringLiteral(" - ") + xMotivo; }

QString CampoArquivoMdfe(TLeitor& leitor, const char* tag) {
  return ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, QString::fromLatin1(tag)));
}
}  // namespace

QString TManifestoMDFe::XML() const {
  return Protocolo.xml.isEmpty() ? XMLAssinado : ProcessoMdfe(XMLAssinado, Protocolo.xml);
}

TVAZaMDFe::TVAZaMDFe(QObject* AOwner) : TVAZaDFe(AOwner) {
  Configuracoes().WebServices().ResourceName = QStringLiteral("VAZaMDFeServicos");
  recepcao_ = std::make_unique<TMDFeWebService>(*this, QStringLiteral("MDFeRecepcao"),
                                                QStringLiteral("mdfeRecepcaoLote"), QStringLiteral("retEnviMDFe"));
  retRecepcao_ = std::make_unique<TMDFeWebService>(*this, QStringLiteral("MDFeRetRecepcao"),
                                                   QStringLiteral("mdfeRetRecepcao"), QStringLiteral("retConsReciMDFe"));
  consulta_ = std::make_unique<TMDFeWebService>(*this, QStringLiteral("MDFeConsulta"), QStringLiteral("mdfeConsultaMDF"),
                                                QStringLiteral("retConsSitMDFe"));
  evento_ = std::make_unique<TMDFeWebService>(*this, QStringLiteral("MDFeRecepcaoEvento"),
                                              QStringLiteral("mdfeRecepcaoEvento"), QStringLiteral("retEventoMDFe"));
}

TVAZaMDFe::~TVAZaMDFe() = default;

int TVAZaMDFe::TipoAmbienteCodigo() const {
  return Configuracoes().WebServices().Ambiente == TnfTipoAmbiente::taProducao ? 1 : 2;
}

void TVAZaMDFe::GerarMDFe() {
  for (TManifestoMDFe& m : Manifestos) {
    m.XMLAssinado.clear();
    const QString assinado = GerarXmlAssinadoMdfe(m.MDFe, SSL());
    ValidarManifestoMdfe(SSL(), Configuracoes().Arquivos().PathSchemas(), assinado);
    m.XMLAssinado = assinado;
  }
}

void TVAZaMDFe::LoadFromFile(const QString& arquivo) {
  TLeitor leitor;
  leitor.CarregarArquivo(arquivo);
  TManifestoMDFe m;
  const qsizetype inicio = leitor.Arquivo.indexOf(QStringLiteral("<MDFe"));
  const qsizetype fim = leitor.Arquivo.indexOf(QStringLiteral("</MDFe>"));
  if (inicio < 0 || fim < inicio) throw EVAZaDFeException(QStringLiteral("Arquivo não é um MDF-e: ") + arquivo);
  m.XMLAssinado = leitor.Arquivo.mid(inicio, fim + 7 - inicio);
  leitor.Grupo = m.XMLAssinado;
  m.MDFe.Id = leitor.rAtributo(QStringLiteral("Id"), QStringLiteral("infMDFe"));
  m.cMunDescargaPrimeiro = CampoArquivoMdfe(leitor, "cMunDescarga").toInt();
  const TRetornoMDFe r = LerRetornoMdfe(leitor.Arquivo);
  m.Protocolo = r.prot;
  Manifestos.push_back(std::move(m));
}

bool TVAZaMDFe::GravarXML(const TManifestoMDFe& manifesto, const QString& nome, const QString& pasta) {
  return Gravar(nome, manifesto.XML(), pasta);
}

QString TVAZaMDFe::Executar(TMDFeWebService& ws, const QString& mensagem) {
  ws.Mensagem = mensagem;
  ws.Executar();
  return ws.RetWS;
}

bool TVAZaMDFe::Envia(const QString& lote) {
  EnviarCStat = 0;
  EnviarNRec.clear();
  if (Manifestos.empty()) GerarException(QStringLiteral("Nenhum MDF-e adicionado ao Lote"));
  if (std::any_of(Manifestos.begin(), Manifestos.end(), [](const TManifestoMDFe& m) { return m.XMLAssinado.isEmpty(); }))
    GerarMDFe();
  QString documentos;
  for (const TManifestoMDFe& m : Manifestos) documentos += SemDeclaracaoMdfe(m.XMLAssinado);
  const TRetornoMDFe lote103 = LerRetornoMdfe(Executar(*recepcao_, MensagemEnvioMdfe(lote, documentos)));
  EnviarCStat = lote103.cStat;
  if (lote103.cStat != 103) throw EVAZaDFeException(RecusaMdfe(lote103.cStat, lote103.xMotivo));
  EnviarNRec = lote103.nRec;
  ConsultarRecibo(lote103.nRec);
  return std::all_of(Manifestos.begin(), Manifestos.end(), [](const TManifestoMDFe& m) { return m.Confirmado(); });
}

void TVAZaMDFe::ConsultarRecibo(const QString& nRec) {
  const TWebServicesConf& ws = Configuracoes().WebServices();
  Relogio::Dormir(static_cast<int>(ws.AguardarConsultaRet));
  const int pausa = std::max(static_cast<int>(ws.IntervaloTentativas()), kPausaMinimaMdfe);
  TRetornoMDFe r;
  for (int tentativa = 0; tentativa < ws.Tentativas(); ++tentativa) {
    Relogio::Dormir(pausa);
    r = LerRetornoMdfe(Executar(*retRecepcao_, MensagemReciboMdfe(TipoAmbienteCodigo(), nRec)));
    if (r.cStat != 105) break;
  }
  if (r.cStat != 104) throw EVAZaDFeException(RecusaMdfe(r.cStat, r.xMotivo));
  for (TManifestoMDFe& m : Manifestos)
    if (r.prot.chMDFe.isEmpty() || r.prot.chMDFe == m.Chave()) m.Protocolo = r.prot;
  const TProtocoloMDFe& p = r.prot;
  if (p.cStat != 100) throw EVAZaDFeException(RecusaMdfe(p.cStat, p.xMotivo));
}

bool TVAZaMDFe::Consultar() {
  if (Manifestos.empty()) GerarException(QStringLiteral("Nenhum MDF-e carregado"));
  ConsultarCStat = 0;
  TManifestoMDFe& m = Manifestos.front();
  const TRetornoMDFe r = LerRetornoMdfe(Executar(*consulta_, MensagemConsultaMdfe(TipoAmbienteCodigo(), m.Chave())));
  ConsultarCStat = r.cStat;
  if (r.prot.xml.isEmpty()) throw EVAZaDFeException(RecusaMdfe(r.cStat, r.xMotivo));
  m.Protocolo = r.prot;
  return true;
}

bool TVAZaMDFe::EnviarEvento(qint64 idLote) {
  EventoRetorno = {};
  EventoRetorno.idLote = idLote;
  if (EventoMDFe.empty()) GerarException(QStringLiteral("Nenhum Evento adicionado ao Lote"));
  for (const TEventoMDFe& e : EventoMDFe) {
    const QString assinado =
        SSL().Assinar(MensagemEventoMdfe(e, TipoAmbienteCodigo()), QStringLiteral("eventoMDFe"), QStringLiteral("infEvento"));
    ValidarEventoMdfe(SSL(), Configuracoes().Arquivos().PathSchemas(), assinado);
    const TRetEventoMDFe r = LerRetornoEventoMdfe(Executar(*evento_, SemDeclaracaoMdfe(assinado)));
    EventoRetorno.tpAmb = r.tpAmb;
    EventoRetorno.cOrgao = r.cOrgao;
    EventoRetorno.cStat = r.cStat;
    EventoRetorno.xMotivo = r.xMotivo;
    if (r.cStat == 0) return false;
    EventoRetorno.retEvento.push_back({r.cStat, r.nProt, r.xMotivo, r.chMDFe, ProcessoEventoMdfe(assinado, r.xml)});
  }
  return true;
}
