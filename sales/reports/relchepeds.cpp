#include "sales/reports/relchepeds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/layout_chepedsai.h"
#include "ui_relchepeds.h"

namespace {
// How far before the latest sale a user without the right may look.
constexpr int kDiasMovimentoRecenteCPS = 3;

// The receivables of the sales' code range, by instalment payment form.
QString SqlRecebimentosCPS(const QString& campos, const QString& juncoes, const QString& forma,
                           const QString& ordem) {
  return QStringLiteral("select ") + campos + QStringLiteral(
                                                  "\nfrom receber\n"
                                                  "left join ParRec on ParRec.CodRec=receber.cod\n") +
         juncoes +
         QStringLiteral("where receber.codped >= :CodPedMin and receber.codped <= :CodPedMax\n") + forma +
         ordem;
}
}  // namespace

trelChePedS::trelChePedS(QWidget* dono) : TForm(dono) {
  qPedSai = CriarConsultaRelatorio(this, QStringLiteral("qPedSai"));
  qTroDev = CriarConsultaRelatorio(this, QStringLiteral("qTroDev"));
  qVenCon = CriarConsultaRelatorio(this, QStringLiteral("qVenCon"));
  qChe = CriarConsultaRelatorio(this, QStringLiteral("qChe"));
  qDin = CriarConsultaRelatorio(this, QStringLiteral("qDin"));
  qNaoPag = CriarConsultaRelatorio(this, QStringLiteral("qNaoPag"));
  Ui::trelChePedS ui;
  ui.setupUi(this);
  eDatSai = ui.eDatSai, eCodCat = ui.eCodCat;
  cbVenDes = ui.cbVenDes, cbVenCon = ui.cbVenCon, cbLisTotVenCat = ui.cbLisTotVenCat, cbRelRes = ui.cbRelRes;
  Button1 = ui.Button1;
  eDatSai->SetRequired(true);
  // The customer and the customer's guide come with the sale.
  sqlPedSai = QStringLiteral(
      "select PedSai.Cod, PedSai.CodCat, PedSai.CodCli, PedSai.NumFicGui, PedSai.Dat DatCai, PedSai.conrec,\n"
      "PedSai.ValBru, PedSai.ValLiq, PedSai.ValDesTro,\n"
      "Cliente.Cod CliCod, Cliente.Fan CliFan, Cliente.NumFicGui CliNumFicGui, Guia.Gui CliGui\n"
      "from PedSai\n"
      "left join Cliente on Cliente.Cod = PedSai.CodCli\n"
      "left join Guia on Guia.Cod = Cliente.CodGui\n"
      "/*w*/\n"
      "order by PedSai.Cod");
  sqlTroDev = QStringLiteral(
      "select TroDev.Cod, TroDev.CodCli, Cliente.Fan, Vendedor.Ven, TroDev.Dat DatCai, TroDev.ValLiq\n"
      "from TroDev\n"
      "left join Cliente on Cliente.Cod = TroDev.CodCli\n"
      "left join Vendedor on Vendedor.Cod = TroDev.CodVen\n"
      "/*w*/\n"
      "order by TroDev.Cod");
  sqlVenCon = QStringLiteral(
      "select VenCon.Cod, VenCon.CodCli, Cliente.Fan, Cliente.Fon, Guia.Gui, VenCon.Dat, Cidade.Cid, Cidade.Uf,\n"
      "sum(itevenco.qua) as QuaTot, sum(itevenco.qua*itevenco.val) as ValTot\n"
      "from VenCon\n"
      "left join itevenco on itevenco.codvencon=vencon.cod\n"
      "left join Cliente on Cliente.Cod = VenCon.CodCli\n"
      "left join Guia on Guia.Cod = Cliente.CodGui\n"
      "left join Cidade on Cidade.Cod = Cliente.CodCid\n"
      "/*w*/\n"
      "group by VenCon.Cod, VenCon.CodCli, Cliente.Fan, Cliente.Fon, Guia.Gui, VenCon.Dat, Cidade.Cid, Cidade.Uf\n"
      "order by Cliente.Fan, VenCon.Cod");
  // Instalments without a cheque linked carry no cheque to list.
  qChe->SQL = QStringList{SqlRecebimentosCPS(
      QStringLiteral("ChRec.cod codchrec, receber.codcli, receber.codped, ChRec.CodBan, ChRec.Ch, ChRec.DatPre, "
                     "ChRec.Vlr, ParRec.CodForPag, Banco.ban"),
      QStringLiteral("left join ChxRec on ChxRec.CodParRec=ParRec.Cod\n"
                     "left join ChRec on ChxRec.CodChRec=ChRec.Cod\n"
                     "left join Banco on banco.cod = chRec.codban\n"),
      QStringLiteral("and ParRec.CodForPag=1\nand ChRec.cod is not null\n"),
      QStringLiteral("order by ChRec.DatPre, ChRec.Cod"))};
  const QString camposDin = QStringLiteral("receber.codcli, receber.codped, ParRec.CodForPag, ParRec.VlrPag");
  qDin->SQL = QStringList{SqlRecebimentosCPS(camposDin, {},
                                             QStringLiteral("and ParRec.CodForPag<>1\nand ParRec.CodForPag<>0\n"),
                                             QStringLiteral("order by receber.cod, ParRec.Cod"))};
  qNaoPag->SQL = QStringList{SqlRecebimentosCPS(
      camposDin, {}, QStringLiteral("and (ParRec.CodForPag=0\nor ParRec.CodForPag is null)\n"),
      QStringLiteral("order by receber.cod, ParRec.Cod"))};
  connect(Button1, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

// Without the right, the interval may start at most three days before the
// latest sale.
bool trelChePedS::PeriodoPermitido() {
  if (VerificarPermissao(QStringLiteral("ConMovAnt"), QStringLiteral("relChePedS"))) return true;
  Consulta ultima;
  AbrirConsultaRelatorio(&ultima, QStringLiteral("select dat from pedsai where dat is not null order by dat desc limit 1"));
  if (ultima.IsEmpty()) return true;
  const QDate inicio = ConverterData(eDatSai->DataInicials());
  if (ultima.FieldByName(QStringLiteral("dat"))->AsDate().addDays(-kDiasMovimentoRecenteCPS) <= inicio) return true;
  ExibirMensagem(QStringLiteral("Não pode consultar"),
                 QStringLiteral("Você não tem permissão para consultar movimentos antigos"), 1, 1);
  return false;
}

void trelChePedS::AbrirConsultas() {
  const QDate inicio = ConverterData(eDatSai->DataInicials());
  const QDate fim = ConverterData(eDatSai->DataFinals());
  const bool categoria = eCodCat->IsValid();
  CondicoesRelatorio pedSai, troDev, venCon;
  pedSai.Periodo(QStringLiteral("PedSai.Dat"), inicio, fim);
  if (categoria) pedSai.Codigos(eCodCat, QStringLiteral("PedSai.codcat"));
  if (categoria) troDev.Codigos(eCodCat, QStringLiteral("TroDev.codcat"));
  troDev.Periodo(QStringLiteral("TroDev.Dat"), inicio, fim);
  troDev.Condicao(QStringLiteral("and ((TroDev.CodPedSai is null) or (TroDev.CodPedSai=0))"));
  if (categoria) venCon.Codigos(eCodCat, QStringLiteral("VenCon.CodCat"));
  venCon.Periodo(QStringLiteral("VenCon.Dat"), inicio, fim);
  venCon.Condicao(QStringLiteral("and VenCon.entsai= 'S'"));
  AbrirConsultaQuadro(qPedSai, sqlPedSai, pedSai);
  AbrirConsultaQuadro(qTroDev, sqlTroDev, troDev);
  AbrirConsultaQuadro(qVenCon, sqlVenCon, venCon);
}

void trelChePedS::bImpClick() {
  // A missing interval shows the field's own message and stops here.
  if (!eDatSai->IsValid()) return;
  if (!PeriodoPermitido()) return;
  descricaoPeriodo_ = eDatSai->Descricao();
  descricaoCategoria_ = eCodCat->IsValid() ? eCodCat->EditDescricao()->text() : QStringLiteral("todas");
  AbrirConsultas();
  ExecutarRelatorioTexto(relatorio_, ArquivoLayoutChePedSai(), [this] { ImprimeSof(); });
}
