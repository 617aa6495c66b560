// How the item grid shows each item: its total at cents, its product's
// fiscal stock (red below -0.0001: the stock went negative), whether an
// import item has its declaration, and the description with the remark.
#include <QStyledItemDelegate>
#include <utility>

#include "foundation/db/dataset.h"
#include "foundation/db/valor.h"
#include "foundation/geral/banco.h"
#include "foundation/erros.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "invoicing/form/cadnotfis.h"

namespace {
// Every cell of an item whose product's fiscal stock is below -0.0001 in red;
// the description followed by the item's remark where items have one.
class DelegadoEstoqueItem : public QStyledItemDelegate {
public:
  DelegadoEstoqueItem(TDBGrid* grade, const TField* estoque)
      : QStyledItemDelegate(grade), grade_(grade), estoque_(estoque) {}

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    TDataSet* itens = estoque_->DataSet();
    if (EstoqueNegativoItem(itens->ValorNaLinhaDaGrade(indice.row() + 1, estoque_)))
      opcao->palette.setColor(QPalette::Text, Qt::red);
    const TField* campo = grade_->Modelo()->Campo(indice.column());
    const TField* obs = itens->FindField(QStringLiteral("Obs"));
    if (!campo || !obs || campo->FieldName().compare(QLatin1String("Mer"), Qt::CaseInsensitive) != 0) return;
    const QString observacao = itens->ValorNaLinhaDaGrade(indice.row() + 1, obs).toString();
    if (!observacao.isEmpty()) opcao->text += u' ' + observacao;
  }

private:
  const TDBGrid* grade_;
  const TField* estoque_;
};

// Hidden columns of the item query: the product's fiscal stock and whether
// the item has an import declaration, read with the items themselves, so a
// reopen or a refresh of the items always brings them up to date and the
// grid asks nothing per row.
const char* const EstoqueDoProdutoItem = "EstFisMer";
const char* const DeclaracaoDoItem = "PosDecImp";

QString SqlItensExibidos(bool estoqueFiscal, bool declaracoes) {
  return QStringLiteral("select i.*, %1 as %2, %3 as %4 from itenotfi i%5 where i.cnotfis = :c order by i.cod")
      .arg(estoqueFiscal ? QStringLiteral("m.estfis") : QStringLiteral("null::numeric"),
           QLatin1String(EstoqueDoProdutoItem),
           declaracoes ? QStringLiteral("exists (select 1 from decimp d where d.coditenotfis = i.cod)")
                       : QStringLiteral("false"),
           QLatin1String(DeclaracaoDoItem),
           estoqueFiscal ? QStringLiteral(" left join mercador m on m.cod = i.codmer") : QString());
}
}  // namespace

bool EstoqueNegativoItem(const QVariant& estoque) {
  if (estoque.isNull()) return false;
  bool numero = false;
  const double d = estoque.toDouble(&numero);
  const Valor texto = ValorDeVariant(estoque);
  const Decimal v = numero ? Decimal::DeDouble(d) : Decimal::LerSimples(texto.value_or(QString())).value_or(Decimal());
  return v < -Decimal::DeBruto(1);
}

void FormNotaFiscal::PrepararExibicaoItens() {
  qIte->SQL.clear();
  qIte->SQL << SqlItensExibidos(ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis")),
                                ExisteTabela(QStringLiteral("decimp")));
  for (auto [nome, tipo] : {std::pair{EstoqueDoProdutoItem, TFieldType::ftNumeric},
                            std::pair{DeclaracaoDoItem, TFieldType::ftBoolean}})
    qIte->AdicionarCampo(QLatin1String(nome), tipo)->Visible = false;
  TField* total = qIte->AdicionarCampoCalculado(QStringLiteral("valtot"), TFieldType::ftNumeric);
  total->DisplayLabel = QStringLiteral("Total");
  total->DisplayFormat = QStringLiteral("##,##0.00");
  TField* estoque = qIte->AdicionarCampoCalculado(QStringLiteral("EstFis"), TFieldType::ftNumeric);
  estoque->DisplayLabel = QStringLiteral("Est. Fiscal");
  TField* declaracao = qIte->AdicionarCampoCalculado(QStringLiteral("TemDecImp"), TFieldType::ftBoolean);
  declaracao->Visible = false;
  declaracao->DisplayLabel = QStringLiteral("Decl. Importação");
  declaracao->DisplayFormat = QStringLiteral("SIM;NÃO");
  qIte->OnCalcFields = [this](TDataSet& ds) { qIteCalcFields(ds); };
  // The links to the note (its key, number and party) are the note's header,
  // not the item's: the grid leaves them out.
  AjustarColunas(*qIte, {{QStringLiteral("cNotFis"), {}, 0, {}, true},
                         {QStringLiteral("CodNotFis"), {}, 0, {}, true},
                         {QStringLiteral("CodCli"), {}, 0, {}, true},
                         {QStringLiteral("Qua"), {}, 0, QStringLiteral("#,##0.0000")}});
  grdIte->setItemDelegate(new DelegadoEstoqueItem(grdIte, estoque));
}

// The unit value as the installation declares it ("size.decimals"); a
// declaration that is not one leaves the value as it comes.
void FormNotaFiscal::FormatarValorUnitarioItens(const QString& declaracao) {
  try {
    AjustarColunas(*qIte, {{QStringLiteral("ValVen"), {}, 0, MontarMascaraNumero(declaracao)}});
  } catch (const EConvertError&) {
  }
}

void FormNotaFiscal::qIteCalcFields(TDataSet& ds) {
  ds.FieldByName(QStringLiteral("valtot"))
      ->SetAsCurrency(ArredondarValor(ds.FieldByName(QStringLiteral("Qua"))->AsCurrency() *
                                      ds.FieldByName(QStringLiteral("ValVen"))->AsCurrency()));
  TField* estoque = ds.FieldByName(QStringLiteral("EstFis"));
  const TField* doProduto = ds.FieldByName(QLatin1String(EstoqueDoProdutoItem));
  if (doProduto->IsNull()) estoque->Clear();
  else estoque->SetAsCurrency(doProduto->AsCurrency());
  const bool importacao = p->Active() && !p->IsEmpty() &&
                          p->FieldByName(QStringLiteral("CFOP"))->AsString().trimmed().startsWith(u'3');
  ds.FieldByName(QStringLiteral("TemDecImp"))
      ->SetAsBoolean(importacao && ds.FieldByName(QLatin1String(DeclaracaoDoItem))->AsBoolean());
}

// A note of foreign trade (CFOP beginning with "3") shows whether each item
// has its import declaration and, with the import assistant, the unit value
// in foreign currency; any other note hides both.
void FormNotaFiscal::MostrarColunasImportacao() {
  const bool exterior = p->Active() && !p->IsEmpty() &&
                        p->FieldByName(QStringLiteral("CFOP"))->AsString().trimmed().startsWith(u'3');
  bool mudou = false;
  const auto mostrar = [&](const char* nome, bool ver) {
    TField* coluna = qIte->FindField(QLatin1String(nome));
    if (!coluna || coluna->Visible == ver) return;
    coluna->Visible = ver;
    mudou = true;
  };
  mostrar("TemDecImp", exterior);
  mostrar("ValUniMoeEst", exterior && UsaAssImp.trimmed() == QLatin1String("1"));
  if (TField* moeda = qIte->FindField(QStringLiteral("ValUniMoeEst")); moeda && moeda->DisplayLabel.isEmpty())
    moeda->DisplayLabel = QStringLiteral("Vlr Moeda Est.");
  // The grid takes its columns again.
  if (mudou && qIte->Active()) emit qIte->dadosMudaram();
}
