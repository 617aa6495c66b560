#include "invoicing/nfe/cancelar_nota.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_evento.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/visualizar_xml.h"
#include "nfe/nfse/componente_nfse.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/ret_evento_nfe.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {

const char* const CabecalhoRecusaCancelamento = "Não é possível realizar a operação.";

void RecusarCancelamento(const char* texto) {
  ExibirMensagem(QString::fromUtf8(CabecalhoRecusaCancelamento), QString::fromUtf8(texto), 1, 1);
}

bool ModeloNFeCancelamento(const QString& m) { return m == QLatin1String("55") || m == QLatin1String("65"); }

// The stored document the cancellation starts from.
QString DocumentoCancelamento(const QString& modelo, const QString& chave, const QString& numNfs) {
  if (modelo == QLatin1String("55"))
    return ResolverCaminho(QStringLiteral("\\DB\\xml\\nfe\\NFe") + chave + QStringLiteral("-nfe.Xml"));
  if (modelo == QLatin1String("65"))
    return ResolverCaminho(QStringLiteral("\\DB\\xml\\nfce\\NFCe") + chave + QStringLiteral("-nfce.Xml"));
  return ResolverCaminho(QStringLiteral("\\DB\\xml\\NFSe\\") + numNfs + QStringLiteral("-nfse.xml"));
}

// The reason panel pMotCan: the explanation, the reason memo, the service
// note's cancellation codes and "&Cancelar" (1) / "Não Cancelar" (2).
QFrame* PainelMotivoCancelamento(FormNotaFiscal& f) {
  if (auto* p = f.findChild<QFrame*>(QStringLiteral("pMotCan"))) return p;
  auto* painel = new QFrame(&f);
  painel->setObjectName(QStringLiteral("pMotCan"));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  auto* rotulo = new QLabel(painel);
  rotulo->setObjectName(QStringLiteral("lMotCan"));
  rotulo->setWordWrap(true);
  coluna->addWidget(rotulo);
  auto* memo = new QPlainTextEdit(painel);
  memo->setObjectName(QStringLiteral("mMotCan"));
  coluna->addWidget(memo);
  auto* nfs = new QFrame(painel);
  nfs->setObjectName(QStringLiteral("pNfs"));
  auto* linhaNfs = new QHBoxLayout(nfs);
  auto* codigos = new QComboBox(nfs);
  codigos->setObjectName(QStringLiteral("cbCodCanNfs"));
  codigos->addItems({QStringLiteral("1 - Erro de emissão"), QStringLiteral("2 - Serviço não concluido"),
                     QStringLiteral("3 - RPS Cancelado na Emissão")});
  codigos->setCurrentIndex(0);
  linhaNfs->addWidget(codigos);
  coluna->addWidget(nfs);
  auto* botoes = new QHBoxLayout;
  for (auto [texto, resultado] : {std::pair{"&Cancelar", 1}, std::pair{"Não Cancelar", 2}}) {
    auto* b = new QPushButton(QString::fromUtf8(texto), painel);
    QObject::connect(b, &QPushButton::clicked, painel, [painel, r = resultado] {
      if (TForm* d = FormularioDe(painel->parentWidget())) FecharComResultado(*d, r);
    });
    botoes->addWidget(b);
  }
  coluna->addLayout(botoes);
  return painel;
}

QString TextoMotivoNFe(int minimo) {
  return QStringLiteral(
             "Informe o motivo do cancelamento da nota fiscal eletrônica.\r\nO motivo está sujeito a fiscalização da "
             "Receita Federal,\r\nportanto, é preciso informar o real motivo do cancelamento.\r\nO campo é um texto "
             "livre, escreva o que você achar melhor\r\ncom no mínimo ") +
         QString::number(minimo) +
         QStringLiteral(" caracteres.\r\nAbaixo alguns exemplos para o cancelamento de uma NF-e:\r\n- Faltou informar "
                        "alguns produtos;\r\n- Correção de dados cadastrais do cliente;\r\n- Faltou informar o valor "
                        "do frete;\r\n- Cancelamento da nota pois o cliente desistiu da compra;\r\n- Faltou destacar "
                        "os impostos na NF-e.");
}

// Loads the archived document and asks for its protocol; false when the
// hours since the authorisation are over (the refusal shown).
bool PrepararCancelamentoNFe(FormNotaFiscal& f, const QString& arquivo, int horas, int minimo) {
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  notas.Clear();
  bool carregou = false;
  try {
    carregou = notas.LoadFromFile(arquivo, false);
  } catch (const std::exception&) {
  }
  if (!carregou || notas.Count() == 0)
    throw tMeuErro(QStringLiteral("Não foi possível carregar o XML da Nota Fiscal Eletrônica ") +
                   f.p->FieldByName(QStringLiteral("Cod"))->AsString() + u'.');
  f.VAZaNFe1->Consultar();
  const QDateTime autorizada = notas.Items(0).NFe().procNFe.dhRecbto;
  if (!DentroDoPrazoCancelamento(autorizada, Relogio::Agora(), horas)) {
    ExibirMensagem(QString::fromUtf8(CabecalhoRecusaCancelamento),
                   QStringLiteral("O tempo para cancelamento esgotou.|Tempo Máximo é de ") + QString::number(horas) +
                       QStringLiteral(" Horas.|Favor consultar o seu contador para auxiliar a fazer uma nota de "
                                      "devolução."),
                   1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Recolha os DANFEs"),
                 QStringLiteral("Já aconteceu de clientes usarem os DANFEs de notas já canceladas na contabilidade ou "
                                "em barreiras de fiscalização, dando multa tanto para ele quanto para a empresa que "
                                "emitiu a nota"),
                 4, 1);
  PainelMotivoCancelamento(f)->findChild<QLabel*>(QStringLiteral("lMotCan"))->setText(TextoMotivoNFe(minimo));
  return true;
}

// Shows pMotCan until a reason of the minimum length is confirmed; empty
// when the user gives up.
QString PedirMotivoCancelamento(FormNotaFiscal& f, int minimo) {
  QFrame* painel = PainelMotivoCancelamento(f);
  auto* memo = painel->findChild<QPlainTextEdit*>(QStringLiteral("mMotCan"));
  for (;;) {
    f.CanNot = false;
    if (ExibirPainelModal(painel, QStringLiteral("Cancelar Nota Fiscal"), QStringLiteral("fMotCan")) != 1) return {};
    const QString motivo = memo->toPlainText().trimmed();
    if (motivo.size() >= minimo) return motivo;
    ExibirMensagem(QStringLiteral("Quantidade de caracteres inválidos"),
                   QStringLiteral("Para Cancelar deve-se digitar no mínimo ") + QString::number(minimo) +
                       QStringLiteral(" caracteres. Nota não será cancelada."),
                   1, 1);
  }
}

QPlainTextEdit* MemoRespostaCancelamento(FormNotaFiscal& f) {
  if (auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("MemoResp1"))) return memo;
  auto* memo = new QPlainTextEdit(&f);
  memo->setObjectName(QStringLiteral("MemoResp1"));
  memo->setReadOnly(true);
  memo->hide();
  return memo;
}

// The cancellation event of the loaded document.  The reason goes out
// trimmed: the event's schema refuses surrounding blanks.
void EnviarEventoCancelamento(FormNotaFiscal& f, const QString& chave, const QString& motivo) {
  TVAZaNFe& componente = *f.VAZaNFe1;
  const QString protocolo = componente.NotasFiscais().Items(0).NFe().procNFe.nProt;
  const QDateTime agora = Relogio::Agora();
  const qint64 lote = LoteEventoCancelamento(agora);
  TEventoNFe& eventos = componente.EventoNFe();
  eventos.Evento.Clear();
  eventos.idLote = lote;
  TInfEvento& evento = eventos.Evento.New().InfEvento;
  evento.chNFe = chave;
  evento.CNPJ = Pg.NFeCnpj;
  evento.dhEvento = agora;
  evento.tpEvento = TnfTpEvento::teCancelamento;
  evento.detEvento.nProt = protocolo;
  evento.detEvento.xJust = motivo;
  const bool enviado = componente.EnviarEvento(lote);
  // Taken after the send: the send renews its answer.
  const TRetEventoNFe& retorno = componente.WebServices().EnvEvento().EventoRetorno();
  if (!enviado)
    throw tMeuErro(QStringLiteral("Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: ") +
                   QString::number(retorno.idLote) + QStringLiteral("\r\nAmbiente: ") +
                   QString::number(static_cast<int>(retorno.tpAmb) + 1) + QStringLiteral("\r\nOrgao: ") +
                   QString::number(retorno.cOrgao) + QStringLiteral("\r\n\r\nStatus: ") +
                   QString::number(retorno.cStat) + QStringLiteral("\r\nMotivo: ") + retorno.xMotivo);
  if (retorno.retEvento.Count() == 0)
    throw tMeuErro(QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\nCódigo:%1\r\n"
                                  "Motivo: %2")
                       .arg(retorno.cStat)
                       .arg(retorno.xMotivo));
  const TRetInfEvento& resultado = retorno.retEvento.Items(0).RetInfEvento;
  if (!CancelamentoRegistrado(resultado.cStat))
    throw tMeuErro(QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\nCódigo:%1\r\n"
                                  "Motivo: %2")
                       .arg(resultado.cStat)
                       .arg(resultado.xMotivo));
  f.CanNot = true;
  MemoRespostaCancelamento(f)->setPlainText(resultado.XML);
  // The note is cancelled at the authority whatever becomes of the file:
  // its status follows the answer, and a failed write is told by name.
  const QString arquivo = ResolverCaminho(QStringLiteral("\\Db\\xml\\") + f.vPasNot + u'\\' + f.vPasNot +
                                          resultado.chNFe + QStringLiteral("-Can.Xml"));
  QString erro;
  if (!GravarArquivoEvento(arquivo, resultado.XML, erro)) {
    ExibirMensagem(QStringLiteral("NF-e Cancelada com sucesso."),
                   QStringLiteral("Mas não foi possível gravar o Xml de cancelamento em ") + arquivo +
                       QStringLiteral(": ") + erro,
                   1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("NF-e Cancelada com sucesso."),
                 QStringLiteral("O Xml de cancelamento foi salvo em ") + arquivo, 4, 1);
}

// The city's cancellation of the service note with the chosen code; the
// typed reason is not sent.  The answer is shown in the response pane.
bool CancelarNotaServico(FormNotaFiscal& f, const QString& arquivo, int codigo) {
  TVAZaNFSe& componente = *f.VAZaNFSe1;
  componente.NotasFiscais().Clear();
  bool carregou = false;
  try {
    carregou = componente.LoadFromFile(arquivo, true);
  } catch (const std::exception&) {
  }
  if (!carregou) ExibirMensagem(QString(), QStringLiteral("Não conseguiu carregar o xml"), 0, 1);
  const bool cancelada = componente.CancelarNFSe(QString::number(codigo));
  LoadXML(componente.WebServices.CancelaNfse.RetWS, MemoRespForm(f));
  return cancelada;
}

}  // namespace

qint64 LoteEventoCancelamento(const QDateTime& agora) {
  return agora.toString(QStringLiteral("yyMMddhhmm")).toLongLong();
}

bool CancelamentoRegistrado(int cStat) { return cStat == 135 || cStat == 155; }

bool DentroDoPrazoCancelamento(const QDateTime& autorizada, const QDateTime& agora, int horas) {
  return autorizada.isValid() && autorizada.secsTo(agora) <= qint64(horas) * 3600;
}

void CancelarNotaFiscal2Click(FormNotaFiscal& f) {
  const QString modelo = f.p->FieldByName(QStringLiteral("Mod"))->AsString().trimmed();
  if (f.p->FieldByName(QStringLiteral("SitNfe"))->AsInteger() != 3)
    return RecusarCancelamento(
        "Para cancelar esta nota fiscal, ela deve estar autorizada e não pode estar cancelada nem denegada.");
  const QString chave = f.eChaAceNfe->text().trimmed();
  const QString arquivo =
      DocumentoCancelamento(modelo, chave, f.p->FieldByName(QStringLiteral("NumNFS"))->AsString().trimmed());
  if (!QFile::exists(arquivo)) return RecusarCancelamento("Não foi encontrado o arquivo Xml.");
  if (chave.isEmpty()) return RecusarCancelamento("Selecione a nota fiscal a ser cancelada.");
  const QString config = QStringLiteral("\\ini\\config.ini");
  const int minimo = ConverterInteiro(LerValorIni(config, QStringLiteral("Geral"),
                                                  QStringLiteral("MinCancelamentoNfe"), QStringLiteral("30")));
  const int horas = ConverterInteiro(LerValorIni(config, QStringLiteral("Geral"),
                                                 QStringLiteral("HorasCancelamentoNfe"), QStringLiteral("168")));
  QFrame* painel = PainelMotivoCancelamento(f);
  painel->findChild<QFrame*>(QStringLiteral("pNfs"))->setVisible(!ModeloNFeCancelamento(modelo));
  const bool nfe = ModeloNFeCancelamento(modelo);
  if (nfe && !PrepararCancelamentoNFe(f, arquivo, horas, minimo)) return;
  const QString motivo = PedirMotivoCancelamento(f, minimo);
  if (motivo.isEmpty()) return;
  if (nfe)
    EnviarEventoCancelamento(f, chave, motivo);
  else
    f.CanNot = CancelarNotaServico(f, arquivo, painel->findChild<QComboBox*>(QStringLiteral("cbCodCanNfs"))->currentIndex() + 1);
  if (!f.CanNot) return;
  f.MudaStatusNotFis(f.p->FieldByName(QStringLiteral("Imp"))->AsInteger(), 5, 1);
}

void LigarCancelamentoNota(FormNotaFiscal& f) {
  QObject::connect(f.CancelarNFe1, &QAction::triggered, &f, [&f] { CancelarNotaFiscal2Click(f); });
  FormNotaFiscal::InstalarOperacaoAssistente(3, [](FormNotaFiscal& nota) { CancelarNotaFiscal2Click(nota); });
}
