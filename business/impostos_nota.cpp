// The tax procedures that work on the forms' own data sets: the invoice's
// ICMS-credit remark, a tax row changed by hand, the tax columns of grids.
#include <QStringList>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

namespace {
// "{1,2,3}": the codes of the items, an integer array bound as one value.
QString CodigosDosItens(TDataSet& itens) {
  QStringList codigos;
  const TField* cod = itens.FieldByName(QStringLiteral("Cod"));
  const int n = itens.RecordCount();
  for (int i = 1; i <= n; ++i) codigos << QString::number(itens.ValorNaLinha(i, cod).toLongLong());
  return VetorPg(codigos);
}

QString TaxaTresCasas(const Decimal& taxa) {
  QString t = taxa.Formatar(3, false);
  return t.replace(u',', SeparadorDecimal.isNull() ? QChar(u',') : SeparadorDecimal);
}

Decimal ValorComSinal(const QString& ope, const Decimal& v) {
  return ope == QLatin1String("C") ? v : ope == QLatin1String("D") ? -v : Decimal();
}
}  // namespace

void SomarImpostosNota(TDataSet& Itens, TDataSet& Nota) {
  const Decimal taxa = ConverterMoeda(LerTabelaConfig(QStringLiteral("AliAprIcm"), QStringLiteral("0"), 6));
  if (taxa == Decimal()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select sum(bascal) from impnf "
                                                   "where coditenotfis = any($1::integer[]) and codimp = $2"),
                                    {CodigosDosItens(Itens), CodigoImpostoICMS});
  const Decimal credito = DecimalEm(r, 0, 0) * taxa / Decimal(100);
  Nota.Edit();
  Nota.FieldByName(QStringLiteral("obs"))
      ->SetAsString(QStringLiteral("PERMITE O APROVEITAMENTO DE CREDITO DE ICMS NO VALOR R$ ") +
                    FormatoN(static_cast<long double>(credito.ParaDouble())) +
                    QStringLiteral(" CORRESPONDENTE A ALIQUOTA DE ") + TaxaTresCasas(taxa) +
                    QStringLiteral("% NOS TERMOS DO ART 23 DA LC 123"));
  Nota.Post();
}

bool AlterarImpostoItem(TDataSet& Impostos, TDataSet& ImpostosItem, TDataSet& Item, const QString& CampoItem,
                        int CodIte, int CodImp, const Decimal& Base, const Decimal& Aliquota,
                        const Decimal& PorcentagemBase, int CodSitTri) {
  if (Aliquota == Decimal()) return true;
  const bool cadastrado = Impostos.Locate(QStringLiteral("cod"), CodImp);
  const QString ope = cadastrado ? Impostos.FieldByName(QStringLiteral("Ope"))->AsString().trimmed() : QString();
  ImpostosItem.CancelRange();
  const bool achou = ImpostosItem.Locate(CampoItem + QStringLiteral(";CodImp"), QVariantList{CodIte, CodImp});
  if (!achou && !cadastrado) {
    ExibirMensagem(QStringLiteral("Erro ao Alterar Imposto"),
                   QStringLiteral("Imposto não Encontrado no cadastro de Impostos"), 1, 1);
    return false;
  }
  const Decimal anterior = achou ? ValorComSinal(ope, ImpostosItem.FieldByName(QStringLiteral("ValImp"))->AsCurrency())
                                 : Decimal();
  bool gravouLinha = false;
  try {
    TransacaoProcedimento transacao;
    achou ? ImpostosItem.Edit() : ImpostosItem.Append();
    ImpostosItem.FieldByName(QStringLiteral("CodImp"))->SetAsInteger(CodImp);
    ImpostosItem.FieldByName(CampoItem)->SetAsInteger(CodIte);
    ImpostosItem.FieldByName(QStringLiteral("BasCal"))->SetAsCurrency(Base);
    ImpostosItem.FieldByName(QStringLiteral("PorBasCal"))->SetAsString(PorcentagemBase.TextoSimples());
    ImpostosItem.FieldByName(QStringLiteral("Ali"))->SetAsCurrency(Aliquota);
    const Decimal valor = Base * PorcentagemBase / Decimal(100) * Aliquota / Decimal(100);
    ImpostosItem.FieldByName(QStringLiteral("ValImp"))->SetAsCurrency(valor);
    ImpostosItem.FieldByName(QStringLiteral("CodSitTri"))->SetAsInteger(CodSitTri);
    ImpostosItem.Post();
    gravouLinha = true;
    Item.Edit();
    TField* valImp = Item.FieldByName(QStringLiteral("ValImp"));
    valImp->SetAsCurrency(valImp->AsCurrency() - anterior + ValorComSinal(ope, valor));
    Item.Post();
    transacao.Confirmar();
    return true;
  } catch (const std::exception& e) {
    if (ImpostosItem.Editando()) ImpostosItem.Cancel();
    if (Item.Editando()) Item.Cancel();
    if (gravouLinha) ImpostosItem.Refresh();   // the row as it is stored again
    ExibirMensagem(QStringLiteral("Erro ao Alterar Imposto"), TextoDaFalha(e), 1, 1);
    return false;
  }
}

void AdicionarColunasImpostoItem(TDataSet& Consulta) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select imp from imposto where exiped = 1 order by cod"));
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString imp = TextoEm(r, i, 0).trimmed();
    TField* nome = CriarCampoPorTipo(Consulta, QStringLiteral("ItemNomeImposto") + imp, QStringLiteral("char(12)"),
                                     TFieldKind::fkCalculated);
    TField* base = CriarCampoPorTipo(Consulta, QStringLiteral("ItemBaseCalculo") + imp, QStringLiteral("numeric"),
                                     TFieldKind::fkCalculated);
    TField* ali = CriarCampoPorTipo(Consulta, QStringLiteral("ItemAliImposto") + imp, QStringLiteral("numeric"),
                                    TFieldKind::fkCalculated);
    TField* valor = CriarCampoPorTipo(Consulta, QStringLiteral("ItemVlrImposto") + imp, QStringLiteral("numeric"),
                                      TFieldKind::fkCalculated);
    if (!nome || !base || !ali || !valor) continue;   // a tax already given its columns
    nome->Visible = false;
    base->Visible = false;
    valor->DisplayLabel = QStringLiteral("Vlr") + imp;
    ali->DisplayLabel = imp;
    valor->DisplayWidth = 6;
    ali->DisplayWidth = 5;
    valor->DisplayFormat = QStringLiteral("0.00");
    ali->DisplayFormat = QStringLiteral("0.00");
  }
}
