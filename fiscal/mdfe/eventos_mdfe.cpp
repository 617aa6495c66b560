#include "fiscal/mdfe/eventos_mdfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/envio_mdfe.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "nfe/mdfe/componente_mdfe.h"
#include "business/quadro.h"

namespace {
const QString kQuebraEventoMdf = QStringLiteral("\r\n");

// What differs between the two events.
struct EventoFormMdf {
  int tipo;
  const char* titulo;           // of the failures shown
  const char* naoProcessado;    // the batch not processed
  const char* recusado;         // another answer than 135
  const char* sufixo;           // of the file kept
  const char* sucesso;
  const char* salvoEm;
  int situacao;
};

const EventoFormMdf kCancelamentoMdf{TEventoMDFe::Cancelamento, "Cancelar MDF-e",
                                     "Ocorreram erros ao tentar efetuar o cancelamento:|",
                                     "Ocorreu o seguinte erro ao cancelar o Manifesto de Documentos Fiscais:|", "-Can.Xml",
                                     "MDF-e Cancelado com sucesso.", "O Xml de cancelamento foi salvo em ", 5};
const EventoFormMdf kEncerramentoMdf{TEventoMDFe::Encerramento, "Encerrar MDF-e",
                                     "Ocorreram erros ao tentar efetuar o encerramento:|",
                                     "Ocorreu o seguinte erro ao encerrar o Manifesto de Documentos Fiscais:|", "-Enc.Xml",
                                     "MDF-e Encerrado com sucesso.", "O Xml de Encerramento foi salvo em ", 7};

QString DigitosEventoMdf(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit()) d += c;
  return d;
}

// The panel "Cancelar MDF-e"; empty when it was not confirmed.
QString MotivoDigitadoMdf(QWidget* dono) {
  auto* painel = new QWidget(dono);
  painel->setObjectName(QStringLiteral("pCancelar"));
  auto* disposicao = new QVBoxLayout(painel);
  disposicao->addWidget(new QLabel(QStringLiteral("Motivo do Cancelamento:"), painel));
  auto* motivo = new QLineEdit(painel);
  motivo->setObjectName(QStringLiteral("eMotivo"));
  motivo->setToolTip(QStringLiteral("No mínimo 15 caracteres."));
  disposicao->addWidget(motivo);
  auto* aviso = new QLabel(QStringLiteral("O motivo deve conter no mínimo 15 caracteres"), painel);
  aviso->setObjectName(QStringLiteral("lAviso"));
  disposicao->addWidget(aviso);
  auto* confirmar = new QPushButton(QStringLiteral("&Confirmar"), painel);
  confirmar->setObjectName(QStringLiteral("bConfirmar"));
  auto* naoCancelar = new QPushButton(QStringLiteral("Não Cancelar"), painel);
  naoCancelar->setObjectName(QStringLiteral("bNaoCancelar"));
  disposicao->addWidget(confirmar);
  disposicao->addWidget(naoCancelar);
  const auto ajustar = [=] {
    const bool valido = MotivoCancelamentoValidoMdf(motivo->text());
    aviso->setVisible(!valido);
    confirmar->setEnabled(valido);
  };
  QObject::connect(motivo, &QLineEdit::textChanged, painel, ajustar);
  ajustar();
  LigarBotoesPainel(confirmar, naoCancelar);
  const int r = ExibirPainelModal(painel, QStringLiteral("Cancelar MDF-e"), QStringLiteral("fCanMdf"));
  const QString texto = r == mrOk && MotivoCancelamentoValidoMdf(motivo->text()) ? motivo->text().trimmed() : QString();
  painel->deleteLater();
  return texto;
}

QString TextoExcecaoEventoMdf(std::exception_ptr p) {
  try {
    std::rethrow_exception(p);
  } catch (const tMeuErro& x) {
    return x.Mensagem();
  } catch (const std::exception& x) {
    return TextoDaFalha(x);
  }
}

// The manifest's stored XML into the emptied list: without it nothing goes
// out.
bool CarregarManifestoEventoMdf(tCadManDocFisEle& f, const EventoFormMdf& e) {
  TVAZaMDFe& c = f.Componente();
  c.Manifestos.clear();
  try {
    c.LoadFromFile(ArquivoXmlMdf(f.eChave->text()));
    return true;
  } catch (...) {
    ExibirMensagem(QString::fromUtf8(e.titulo), TextoExcecaoEventoMdf(std::current_exception()), 1, 1);
    return false;
  }
}

// Steps shared by both events once loaded and asked: query, send, check,
// keep, record.
void EnviarEventoMdf(tCadManDocFisEle& f, const EventoFormMdf& e, const QString& justificativa) {
  TVAZaMDFe& c = f.Componente();
  c.Consultar();
  const TManifestoMDFe& m = c.Manifestos.front();
  const qint64 lote = Relogio::Agora().toString(QStringLiteral("yyMMddHHmm")).toLongLong();
  TEventoMDFe evento;
  evento.chMDFe = m.Id().mid(4, 44);
  evento.CNPJ = DigitosEventoMdf(Pg.NFeCnpj);
  evento.dhEvento = Relogio::Agora();
  evento.tpEvento = e.tipo;
  evento.nSeqEvento = 1;
  evento.nProt = m.Protocolo.nProt;
  evento.xJust = justificativa;
  evento.dtEnc = Relogio::Hoje();
  evento.cMun = m.cMunDescargaPrimeiro;
  evento.cUF = QString::number(m.cMunDescargaPrimeiro).left(2).toInt();
  c.EventoMDFe = {evento};
  const TEventoRetornoMDFe& r = c.EventoRetorno;
  if (!c.EnviarEvento(lote))
    throw tMeuErro(QString::fromUtf8(e.naoProcessado) +
                   QStringList{QStringLiteral("Lote: ") + QString::number(r.idLote),
                               QStringLiteral("Ambiente: ") + QString::number(r.tpAmb),
                               QStringLiteral("Orgao: ") + QString::number(r.cOrgao), QString(),
                               QStringLiteral("Status: ") + QString::number(r.cStat),
                               QStringLiteral("Motivo: ") + r.xMotivo}
                       .join(kQuebraEventoMdf));
  const TEventoRetornoMDFe::Item& item = r.retEvento.front();
  if (item.cStat != 135)
    throw tMeuErro(QString::fromUtf8(e.recusado) + QStringLiteral("Código:") + QString::number(item.cStat) +
                   kQuebraEventoMdf + QStringLiteral("Motivo: ") + item.xMotivo);
  c.GravarTexto(PastaXmlMdf() + QStringLiteral("MDFe") + evento.chMDFe + QString::fromLatin1(e.sufixo), item.xml);
  ExibirMensagem(QString::fromUtf8(e.sucesso),
                 QString::fromUtf8(e.salvoEm) + PastaSistema + QStringLiteral("\\Db\\Xml\\MDFe\\"), 4, 1);
  f.GravarProprio([&f, &e] { f.p->FieldByName(QStringLiteral("SitMdf"))->SetAsInteger(e.situacao); });
}

void ExecutarEventoMdf(tCadManDocFisEle& f, const EventoFormMdf& e, const QString& justificativa) {
  QString erro;
  try {
    EnviarEventoMdf(f, e, justificativa);
  } catch (...) {
    erro = TextoExcecaoEventoMdf(std::current_exception());
  }
  if (!erro.isEmpty()) ExibirMensagem(QString::fromUtf8(e.titulo), erro, 1, 1);
}
}  // namespace

bool MotivoCancelamentoValidoMdf(const QString& motivo) { return motivo.trimmed().size() >= 15; }

void CancelarManifestoMdf(tCadManDocFisEle& f) {
  if (!f.p->Active() || f.p->IsEmpty()) return;
  if (f.Situacao() != 3) {
    ExibirMensagem(QStringLiteral("Não pode cancelar!"),
                   QStringLiteral("Para cancelar este Manifesto de Documentos Fiscais, ele deve estar autorizado."), 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Recolha os DAMDFes"),
                 QStringLiteral("Já aconteceu de clientes usarem os DAMDFes de Manifestos de Documentos Fiscais já "
                                "cancelados na contabilidade ou em barreiras de fiscalização, dando multa tanto para ele "
                                "quanto para a empresa que emitiu o manifesto"),
                 4, 1);
  if (!CarregarManifestoEventoMdf(f, kCancelamentoMdf)) return;
  const QString motivo = MotivoDigitadoMdf(&f);
  if (motivo.isEmpty()) return;
  ExecutarEventoMdf(f, kCancelamentoMdf, motivo);
}

void EncerrarManifestoMdf(tCadManDocFisEle& f) {
  if (!f.p->Active() || f.p->IsEmpty()) return;
  if (f.Situacao() != 3) {
    ExibirMensagem(QStringLiteral("Não pode Encerrar!"),
                   QStringLiteral("Para encerrar este Manifesto de Documentos Fiscais, ele deve estar autorizado."), 1, 1);
    return;
  }
  if (ExibirMensagemBotoes(QStringLiteral("Encerrando!"),
                           QStringLiteral("O Encerramento do MDF-e indica que a carga chegou no final do percurso. Tem "
                                          "certeza que você deseja Encerrar este Manifesto?"),
                           2, {1, 2}, {QStringLiteral("&Sim, Encerrar"), QStringLiteral("&Não Encerrar")}) != 1)
    return;
  if (!CarregarManifestoEventoMdf(f, kEncerramentoMdf)) return;
  ExecutarEventoMdf(f, kEncerramentoMdf, {});
}
