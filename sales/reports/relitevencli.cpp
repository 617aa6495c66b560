#include "sales/reports/relitevencli.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "business/filtro_faixa.h"
#include "foundation/datas/datas.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_relitevencli.h"

namespace {
// The sale's items with what their product gives (empty when the product
// is missing).
const char* const kSqlItensIVC =
    "select m.codbar, m.mer, m.uni, i.quaven, i.valven, m.codtam, i.cod, i.codped, i.codmer, i.quaent, i.valcus,\n"
    "i.porcom, i.aliicm, i.quaven * i.valven valtot, m.codpad, m.codsecmer, m.pesliq, m.pesbru\n"
    "from itepedsa i left join mercador m on m.cod = i.codmer\n"
    "where i.codped = :codped order by i.cod";

void TitularIVC(TDataSet& d, std::initializer_list<std::pair<const char*, const char*>> titulos) {
  for (const auto& f : d.Fields()) f->Visible = false;
  for (const auto& [campo, titulo] : titulos)
    if (TField* f = d.FindField(QLatin1String(campo))) {
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(titulo);
    }
}
}  // namespace

TRelIteVenCli::TRelIteVenCli(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  tItePed = CriarConsultaRelatorio(this, QStringLiteral("tItePed"));
  Ui::TRelIteVenCli ui;
  ui.setupUi(this);
  eCodCid = ui.eCodCid, eCid = ui.eCid, eCidSel = ui.eCidSel, eDat = ui.eDat;
  eCidSel->setToolTip(DicaFiltroFaixa());
  SpeedButton2 = ui.SpeedButton2, SpeedButton1 = ui.SpeedButton1, BitBtn1 = ui.BitBtn1, Button1 = ui.Button1;
  gMer = ui.gMer, DBGrid1 = ui.DBGrid1, DBGrid2 = ui.DBGrid2;
  // The description as wide as the dictionary declares the product's.
  const int tamanho = TamanhoCampoTabela(QStringLiteral("Mercador"), QStringLiteral("mer"));
  tMer = new TabelaMemoria(this);
  tMer->setObjectName(QStringLiteral("tMer"));
  const CampoLista campos[] = {{"Cod", TFieldType::ftInteger, 0, ""},
                               {"CodBar", TFieldType::ftString, 13, "Referência"},
                               {"Mer", TFieldType::ftString, tamanho > 0 ? tamanho : 30, "Mercadoria"},
                               {"QuaMin", TFieldType::ftInteger, 0, "Qtde Mínima"}};
  AdicionarCamposLista(*tMer, campos);
  PrepararFormulario(*this);
  sql = QStringLiteral(
      "select distinct\n"
      "  PedSai.codcli,\n  cliente.fan,\n  cliente.fon,\n  cidade.cid,\n"
      // The sale itself, whose items the grid below shows.
      "  pedsai.cod codped,\n  pedsai.dat,\n  cliente.datnas\n\n"
      "from ItePedSa\n"
      "left join PedSai on PedSai.cod = ItePedSa.codPed\n"
      "left join cliente on cliente.cod = PedSai.codcli\n"
      "left join cidade on cidade.cod = cliente.codcid\n"
      "left join mercador on mercador.cod = ItePedSa.codmer\n\n"
      "/*w*/\n\n"
      "order by cid, fan, codped");
  tMer->Open();
  dsMer = new TDataSource(this);
  dsMer->SetDataSet(tMer);
  gMer->SetDataSource(dsMer);
  dsRes = new TDataSource(this);
  DBGrid1->SetDataSource(dsRes);
  dsIte = new TDataSource(this);
  DBGrid2->SetDataSource(dsIte);
  for (TDBGrid* g : {gMer, DBGrid1, DBGrid2}) g->SetReadOnly(true);
  connect(eCodCid, &QLineEdit::textChanged, this, [this] { eCodCidChange(); });
  AoEnter(eCodCid, [this] { eCodCidKeyDown(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  q->AfterScroll = [this](TDataSet&) { ListarItens(); };
  q->AfterOpen = [this](TDataSet&) { ListarItens(); };
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TRelIteVenCli::eCodCidChange() {
  const QString codigo = eCodCid->text().trimmed();
  if (codigo.isEmpty()) {
    eCid->clear();
    return;
  }
  QStringList resultado;
  const bool achou =
      BuscarRegistroPorChave(QStringLiteral("cidade"), {QStringLiteral("cod")}, resultado, {QStringLiteral("Cid")},
                             {codigo}) == 1 &&
      !resultado.isEmpty();
  eCid->setText(achou ? resultado.first().section(u'=', 1) : QStringLiteral("não encontrado"));
}

void TRelIteVenCli::eCodCidKeyDown() {
  const QString codigo = eCodCid->text().trimmed();
  if (codigo.isEmpty()) return;
  const QString selecionadas = eCidSel->text().trimmed();
  eCidSel->setText(selecionadas.isEmpty() ? codigo : selecionadas + u',' + codigo);
  eCodCid->clear();
  eCodCid->setFocus();
}

void TRelIteVenCli::SpeedButton2Click() {
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  // Only the product and its quantities matter here.
  for (QFrame* painel : {d->pValVen, d->pNovValVen, d->pComValCus, d->pDesIte}) painel->hide();
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    if (d->ShowModal() != mrOk) break;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QTableWidgetItem* codigo = d->sgQua->item(0, c);
      const QTableWidgetItem* quantidade = d->sgQua->item(2, c);
      const Decimal qua = quantidade ? ConverterMoeda(quantidade->text()) : Decimal();
      if (!codigo || qua <= Decimal()) continue;
      tMer->Append();
      tMer->FieldByName(QStringLiteral("Cod"))->SetAsInteger(codigo->text().trimmed().toInt());
      tMer->FieldByName(QStringLiteral("CodBar"))->SetAsString(d->eCodMer->text().trimmed());
      tMer->FieldByName(QStringLiteral("Mer"))->SetAsString(d->eMer->text());
      // A fraction rounds to the nearest whole minimum (2.5 asks for 3).
      tMer->FieldByName(QStringLiteral("QuaMin"))
          ->SetAsInteger(int((qua + Decimal::DeDouble(0.001)).Arredondar(0).ParaDouble()));
      tMer->Post();
    }
  }
  delete d.data();
}

void TRelIteVenCli::SpeedButton1Click() {
  if (!tMer->IsEmpty()) tMer->Delete();
}

void TRelIteVenCli::BitBtn1Click() {
  try {
    Pesquisar();
  } catch (...) {
    // An empty or invalid date stops the search with the date's own message.
    TratarExcecao(std::current_exception());
  }
}

void TRelIteVenCli::Pesquisar() {
  q->Close();
  dsRes->SetDataSet(nullptr);
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and PedSai.dat >= ") + c.Valor(ConverterData(eDat->text())));
  const QString cidades = MontarFiltroFaixa(QStringLiteral("cliente.codcid"), eCidSel->text().toUpper());
  if (!cidades.isEmpty()) c.Condicao(QStringLiteral("and ") + cidades);
  QStringList produtos;
  for (tMer->First(); !tMer->Eof(); tMer->Next())
    produtos << QStringLiteral(" (mercador.codbar=") + c.Valor(tMer->FieldByName(QStringLiteral("CodBar"))->AsString()) +
                    QStringLiteral(" and ItePedSa.QuaVen>=") +
                    c.Valor(tMer->FieldByName(QStringLiteral("QuaMin"))->AsInteger()) + u')';
  if (!produtos.isEmpty()) c.Condicao(QStringLiteral("and (") + produtos.join(QStringLiteral(" or ")) + u')');
  AbrirConsultaQuadro(q, sql, c);
  TitularIVC(*q, {{"codcli", "Cód"},
                  {"fan", "Cliente"},
                  {"fon", "Fone"},
                  {"cid", "Cidade"},
                  {"codped", "Pedido"},
                  {"dat", "Data"},
                  {"datnas", "Dat. Nasc."}});
  for (const char* data : {"dat", "datnas"}) q->FieldByName(QLatin1String(data))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  const std::pair<const char*, int> larguras[] = {{"codcli", 6}, {"fan", 30}, {"codped", 6}};
  for (const auto& [campo, largura] : larguras) q->FieldByName(QLatin1String(campo))->DisplayWidth = largura;
  dsRes->SetDataSet(q);
  q->First();
}

void TRelIteVenCli::ListarItens() {
  dsIte->SetDataSet(nullptr);
  tItePed->Close();
  if (!q->Active() || q->IsEmpty()) return;
  AbrirItensVenda(tItePed, q->FieldByName(QStringLiteral("codped"))->AsInteger());
  TitularIVC(*tItePed, {{"codbar", "Referência"},
                        {"mer", "Mercadoria"},
                        {"uni", "Uni"},
                        {"quaven", "Qtde"},
                        {"valven", "Valor"},
                        {"codtam", "Tam"}});
  dsIte->SetDataSet(tItePed);
}

void TRelIteVenCli::AbrirItensVenda(Consulta* itens, int venda) {
  AbrirConsultaRelatorio(itens, QString::fromLatin1(kSqlItensIVC), {{QStringLiteral("codped"), venda}});
}

void TRelIteVenCli::Button1Click() { ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); }); }
