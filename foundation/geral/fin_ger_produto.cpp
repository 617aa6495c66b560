// What the lookup shows beside the grid: details of the row and, for
// products, cost, margin, the photo and the stock by size.
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <map>

#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/fin_ger_partes.h"
#include "foundation/geral/producao_instalada.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_new.h"

namespace {
const QStringList LinhasEstoque{QStringLiteral("Estoque    +"), QStringLiteral("Ord.Compra +"),
                                QStringLiteral("Reserva    -"), QStringLiteral("Saldo      =")};

// Open reservations (kind 3) of one product, by pattern and size.
const QStringList SqlReservas{
    QStringLiteral("select cast('3' as character(10))mov, padmer, codtam,sum(quaped) quaped,sum(quaent)quaent from iteresmer"),
    QStringLiteral("left join mercador on mercador.cod = iteresmer.codmer"),
    QStringLiteral("left join padmer   on padmer  .cod = mercador.codpad"),
    QStringLiteral("where mercador.codbar= :CodBar"),
    QStringLiteral("and quaped>quaent  and (iteresmer.resenc=0 or iteresmer.resenc is null)"),
    QStringLiteral("group by padmer,codtam"),
    QStringLiteral("union")};

// Open purchase-order items (kind 2) and the stock of the location (kind 1)
// of one product, by pattern and size.
const QStringList SqlEstoque{
    QStringLiteral("select cast('2' as character(10))mov, padmer, codtam,sum(quaped) quaped,sum(quaent)quaent from iteordcom"),
    QStringLiteral("left join mercador on mercador.cod = iteordcom.codmer"),
    QStringLiteral("left join padmer   on padmer  .cod = mercador.codpad"),
    QStringLiteral("where mercador.codbar= :CodBar"),
    QStringLiteral("and quaped>quaent and (iteordcom.ordenc=0 or iteordcom.ordenc is null)"),
    QStringLiteral("group by padmer,codtam"),
    QStringLiteral("union"),
    QStringLiteral("select cast('1' as character(10))mov, padmer, codtam, sum(EstEst) quaped, 0 quaent from iteest"),
    QStringLiteral("left join mercador on mercador.cod = iteest.codmer"),
    QStringLiteral("left join padmer   on padmer  .cod = mercador.codpad"),
    QStringLiteral("where mercador.codbar= :CodBar and codest=:CodEst"),
    QStringLiteral("group by padmer,codtam"),
    QStringLiteral("order by padmer, codtam")};

bool TodasExistem(std::initializer_list<const char*> tabelas) {
  for (const char* t : tabelas)
    if (!ExisteTabela(QLatin1String(t))) return false;
  return true;
}

QString Quantidade(const Decimal& v) { return v.Arredondar(0).Formatar(2).rightJustified(9); }
}  // namespace

bool TFinGer::TabelaProdutos() const {
  return cad.tabela.trimmed().compare(QLatin1String("mercador"), Qt::CaseInsensitive) == 0;
}

// The product select joins the stock, price-table and brand tables of later
// subsystems; without them the section's own select stands.
QString TFinGer::SelectProdutos() const {
  if (!TodasExistem({"mercador", "iteest", "itetabpr", "marca"})) return {};
  return QStringLiteral(
             " select mercador.codbar, mercador.mer, mercador.uni, marca.mar, sum(iteest.estest) estest, "
             "mercador.ativo, Avg(mercador.valcus)valcus, mercador.marluc, mercador.desfor,   CASE   WHEN "
             "IteTabPr.CodMer is not null    THEN      CASE        WHEN IteTabPr.ValPro>0          THEN "
             "IteTabPr.ValPro          ELSE IteTabPr.ValVen        END   ELSE        Mercador.ValVen END AS ValVen "
             "/*d*/ /*estfis*/ from mercador  left join iteest on iteest.codmer = mercador.cod and iteest.codest = ") +
         QString::number(CodEstoqueAtual) +
         QStringLiteral(" left join itetabpr on itetabpr.codmer = mercador.cod and itetabpr.codtabpre = ") +
         QString::number(TabelaPrecoPadrao) +
         QStringLiteral(
             " left join marca on marca.cod = mercador.codmar  /*w*/ and (mercador.filtro=0 or mercador.filtro is "
             "null)  group by mercador.codbar, mercador.mer, mercador.uni, mercador.ativo,marca.mar,  IteTabPr.CodMer, "
             "Mercador.ValVen, IteTabPr.ValVen, IteTabPr.ValPro, mercador.marluc ,mercador.desfor /*d*/ /*estfis*/");
}

bool TFinGer::TemTabelasEstoque() const {
  return TodasExistem({"mercador", "iteest", "iteordcom", "padmer"});
}

// The current row's details, cost and margin, photo and stock.
// The current row as the list announces it: each column shown, its title
// and its text.
void TFinGer::AnunciarLinha() {
  const TDataSet* ds = DataSetAtual();
  QStringList partes;
  if (ds && ds->Active() && !ds->IsEmpty())
    for (const auto& f : ds->Fields())
      if (f->Visible) partes << (f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel) + QStringLiteral(": ") +
                                    f->DisplayText().trimmed();
  DBGrid2->setAccessibleDescription(partes.join(QStringLiteral(", ")));
}

void TFinGer::ativoDataChange() {
  AnunciarLinha();
  const TDataSet* ds = DataSetAtual();
  const bool linha = ds->Active() && !ds->IsEmpty();
  auto texto = [&](const QString& campo) {
    const TField* f = linha && !campo.isEmpty() ? ds->FindField(campo) : nullptr;
    return f ? f->DisplayText() : QString();
  };
  for (const CampoDaGrade& c : campos_)
    if (c.detalhe) c.detalhe->setText(texto(c.nome));
  // Cost and margin as money (the average comes with every digit).
  auto valor = [&](const QLabel* l) {
    const TField* f = linha ? ds->FindField(l->property("campo").toString()) : nullptr;
    return f && !f->IsNull() ? f->AsCurrency().Formatar(2) : QString();
  };
  DBText2->setText(valor(DBText2));
  DBText3->setText(valor(DBText3));
  if (linha && ds->FindField(QStringLiteral("codbar"))) {
    MostrarFoto();
    if (cbEst->isChecked()) PreencherEstoque();
  }
}

// PastaImagens\<codbar>_a.jpg right of the grid, when there is one.
void TFinGer::MostrarFoto() {
  const QString codbar = DataSetAtual()->FieldByName(QStringLiteral("codbar"))->AsString().trimmed();
  const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("\\") + codbar + QStringLiteral("_a.jpg"));
  QPixmap foto;
  if (codbar.isEmpty() || !QFileInfo::exists(arquivo) || !foto.load(arquivo)) {
    Image1->hide();
    return;
  }
  Image1->setPixmap(foto.scaled(300, DBGrid2->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  Image1->show();
  PosicionarFoto();
}

// The photo 15 pixels right of the grid; the form as wide as both.
void TFinGer::PosicionarFoto() {
  if (Image1->isHidden()) return;
  const QSize tamanho = Image1->pixmap().size();
  Image1->setGeometry(DBGrid2->x() + DBGrid2->width() + 15, DBGrid2->y(), tamanho.width(), tamanho.height());
  resize(DBGrid2->width() + tamanho.width() + 30 + 15, height());
}

// The stock by size of the current product: one column per size of its
// (last) pattern; rows stock, ordered, reserved and the balance.
void TFinGer::PreencherEstoque() {
  if (!temEstoque_ || !TabelaProdutos()) return;
  const TField* codbar = DataSetAtual()->FindField(QStringLiteral("codbar"));
  if (!codbar) return;
  qDetMer->Close();
  // The reservations belong to the production module: without it the row
  // "Reserva" stays at zero.
  qDetMer->SQL = ProducaoInstalada(QStringLiteral("iteresmer")) ? SqlReservas + SqlEstoque : SqlEstoque;
  qDetMer->SetParam(QStringLiteral("CodBar"), codbar->AsString());
  qDetMer->SetParam(QStringLiteral("CodEst"), CodEstoqueAtual);
  qDetMer->Open();
  QStringList tamanhos;
  std::map<QString, std::array<Decimal, 3>> valores;
  QString padrao;
  bool primeira = true;
  for (; !qDetMer->Eof(); qDetMer->Next()) {
    const QString pd = qDetMer->FieldByName(QStringLiteral("padmer"))->AsString();
    if (primeira || pd != padrao) {   // the grid shows the last pattern
      primeira = false;
      tamanhos.clear();
      valores.clear();
      padrao = pd;
      pcEst->setTabText(0, padrao);
    }
    const QString tam = qDetMer->FieldByName(QStringLiteral("codtam"))->AsString();
    if (!tamanhos.contains(tam)) tamanhos << tam;
    const QString mov = qDetMer->FieldByName(QStringLiteral("mov"))->AsString().trimmed();
    const Decimal pedido = qDetMer->FieldByName(QStringLiteral("quaped"))->AsCurrency();
    const Decimal entregue = qDetMer->FieldByName(QStringLiteral("quaent"))->AsCurrency();
    auto& v = valores[tam];
    if (mov == QLatin1String("1")) v[0] = pedido;
    else if (mov == QLatin1String("2")) v[1] = pedido - entregue;
    else if (mov == QLatin1String("3")) v[2] = pedido - entregue;
  }
  qDetMer->Close();
  sgEst1->clear();
  sgEst1->setRowCount(4);
  sgEst1->setColumnCount(1 + static_cast<int>(tamanhos.size()));
  sgEst1->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
  for (int r = 0; r < 4; ++r) sgEst1->setItem(r, 0, new QTableWidgetItem(LinhasEstoque[r]));
  for (int c = 0; c < tamanhos.size(); ++c) {
    const auto& v = valores[tamanhos[c]];
    const std::array<Decimal, 4> linhas{v[0], v[1], v[2], v[0] + v[1] - v[2]};
    sgEst1->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(tamanhos[c].rightJustified(9)));
    for (int r = 0; r < 4; ++r) sgEst1->setItem(r, c + 1, new QTableWidgetItem(Quantidade(linhas[size_t(r)])));
  }
  sgEst1->setColumnWidth(0, 100);
}

void TFinGer::AlternarCusto() {
  if (!TabelaProdutos()) return;
  pDadProVal->setVisible(cbCus->isChecked());
  Arrumar();
}

void TFinGer::AlternarEstoque() {
  if (!TabelaProdutos() || !temEstoque_) return;
  pcEst->setVisible(cbEst->isChecked());
  if (cbEst->isChecked()) PreencherEstoque();
  Arrumar();
}
