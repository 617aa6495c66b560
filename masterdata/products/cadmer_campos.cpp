// The product register's record panel: the fields shown beside their codes
// and computed for every row (the section's name and kind, the real profit,
// the stock at the current location), the fields hidden without the rights
// to see costs and margins, and the installation's own sheets and fields.
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "business/custo.h"
#include "foundation/componente.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/pastas_tela.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/tabulacao.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/tipos_produto.h"

namespace {
// The columns this register keeps itself (written by its operations, never
// typed); every other column the dictionary declares gets an editor.
const QStringList& CamposPropriosCadMer() {
  static const QStringList campos = {"cod",    "ativo",  "filtro",       "CodPad", "CodTam", "Gra",
                                     "DatAltValCus", "ProExp", "ValCusCal", "EstFis", "codean"};
  return campos;
}

struct CampoCalculadoCadMer {
  const char* nome;
  TFieldType tipo;
  int tamanho;
};

const CampoCalculadoCadMer kCamposCalculadosCadMer[] = {
    {"SecMer", TFieldType::ftString, 30},
    {"TipMer", TFieldType::ftString, 30},
    {"PorLucRea", TFieldType::ftFloat, 0},
    {"EstEst", TFieldType::ftFloat, 0},
};

void EsconderCampoCadMer(tcadMer& f, const char* campo) {
  for (const QString& nome : {QStringLiteral("l"), QStringLiteral("e")})
    if (auto* w = f.findChild<QWidget*>(nome + QLatin1String(campo))) w->setVisible(false);
  if (TField* c = f.p->FindField(QLatin1String(campo))) c->Visible = false;
}
}  // namespace

void tcadMer::PrepararCamposProduto() {
  tSecMer_ = new Consulta(this);
  tSecMer_->setObjectName(QStringLiteral("tSecMer"));
  tSecMer_->SetConnection(Conexao);
  tSecMer_->SQL << QStringLiteral("select * from secmer ");
  tEstoque_ = new Consulta(this);
  tEstoque_->setObjectName(QStringLiteral("tEstoqueLocal"));
  tEstoque_->SetConnection(Conexao);
  // The location is a whole number the program holds.
  tEstoque_->SQL << QStringLiteral("select codmer, estest from iteest where codest = ") + QString::number(CodEstoqueAtual);
  for (const char* nome : {"cbUtiDes", "cbNaoImpTab", "cbNaoImpEti"})
    if (auto* c = findChild<TDBCheckBox*>(QLatin1String(nome))) {
      c->ValueChecked = QStringLiteral("1");
      c->ValueUnchecked = QStringLiteral("0");
    }
}

// Once the products are open: the computed fields join them, the rights
// hide what the user may not see and the dictionary's fields get editors.
void tcadMer::LigarCamposCalculados() {
  if (!tSecMer_->Active()) tSecMer_->Open();
  // The stock at the location shows only while its edit does: for a company
  // with neither colours nor sizes.
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool variantes = empresa.CadMer_Padrao || empresa.CadMer_Tamanho;
  if (!variantes && !tEstoque_->Active()) tEstoque_->Open();
  p->OnCalcFields = [this](TDataSet& ds) { CalcularCamposProduto(ds); };
  // Each field added computes the row again, the last one with all of them.
  for (const CampoCalculadoCadMer& c : kCamposCalculadosCadMer)
    if (!p->FindField(QLatin1String(c.nome)))
      p->AdicionarCampoCalculado(QLatin1String(c.nome), c.tipo, c.tamanho)->ReadOnly = true;
  p->FieldByName(QStringLiteral("PorLucRea"))->DisplayFormat = QStringLiteral("0.0000");
  p->FieldByName(QStringLiteral("SecMer"))->DisplayLabel = QStringLiteral("Nome da Seção");
  p->FieldByName(QStringLiteral("TipMer"))->DisplayLabel = QStringLiteral("Tipo");
  p->FieldByName(QStringLiteral("PorLucRea"))->DisplayLabel = QStringLiteral("Lucro Real (%)");
  p->FieldByName(QStringLiteral("EstEst"))->DisplayLabel = QStringLiteral("Estoque Estimado");
  if (!VerificarAcesso(QStringLiteral("VisValCus"), false)) EsconderCampoCadMer(*this, "ValCus");
  if (!VerificarAcesso(QStringLiteral("VisLuc"), false))
    for (const char* campo : {"MarLuc", "PorLucRea"}) EsconderCampoCadMer(*this, campo);
  if (variantes)
    for (const char* campo : {"EstEst", "PorCom"}) EsconderCampoCadMer(*this, campo);
}

void tcadMer::CalcularCamposProduto(TDataSet& ds) {
  for (const CampoCalculadoCadMer& c : kCamposCalculadosCadMer)
    if (!ds.FindField(QLatin1String(c.nome))) return;
  TField* secao = ds.FieldByName(QStringLiteral("CodSecMer"));
  const bool achou = !secao->IsNull() && tSecMer_->Active() && tSecMer_->Locate(QStringLiteral("cod"), secao->AsInteger());
  ds.FieldByName(QStringLiteral("SecMer"))->SetValue(achou ? tSecMer_->FieldByName(QStringLiteral("secmer"))->Value() : QVariant());
  ds.FieldByName(QStringLiteral("TipMer"))
      ->SetValue(achou ? QVariant(LegendaTipoProduto(tSecMer_->FieldByName(QStringLiteral("tip"))->AsInteger())) : QVariant());
  const double lucro = CalcularMargemLucro(vLucSobValVen, ds.FieldByName(QStringLiteral("ValVen"))->AsCurrency(),
                                           ds.FieldByName(QStringLiteral("ValCus"))->AsCurrency());
  ds.FieldByName(QStringLiteral("PorLucRea"))->SetAsFloat(std::round(lucro * 10000.0) / 10000.0);
  TField* estoque = ds.FieldByName(QStringLiteral("EstEst"));
  const TField* cod = ds.FieldByName(QStringLiteral("cod"));
  if (tEstoque_->Active() && !cod->IsNull() && tEstoque_->Locate(QStringLiteral("codmer"), cod->AsInteger()))
    estoque->SetValue(tEstoque_->FieldByName(QStringLiteral("estest"))->Value());
  else
    estoque->Clear();
}

// The sheets of \ini\telas.ini take the designed box as their first; the
// dictionary's fields come below the designed ones.  The panel is as large
// as what it holds, so the box scrolls instead of cutting.
void tcadMer::MontarPainelDados() {
  auto* caixa = findChild<QScrollArea*>(QStringLiteral("qt_sbDad"));
  auto* pDad = findChild<QWidget*>(QStringLiteral("pDad"));
  if (!caixa || !pDad) return;
  auto* paginas = new QTabWidget(pDad);
  paginas->setObjectName(QStringLiteral("pgDad"));
  ::SetTag(paginas, 2);
  static_cast<QVBoxLayout*>(pDad->layout())->insertWidget(0, paginas);
  CriarPastasTela(*this, *paginas, caixa, nullptr, findChild<QMenu*>(QStringLiteral("Exibir1")));
  paginas->setVisible(paginas->count() > 0);
  const bool aberta = p->Active();
  if (!aberta) p->Open();
  CriarCamposDinamicos(*this, *dsp, *caixa, nullptr, CamposPropriosCadMer());
  if (!aberta) p->Close();
  AjustarPainelDados();
}

void tcadMer::AjustarPainelDados() {
  auto* caixa = findChild<QScrollArea*>(QStringLiteral("qt_sbDad"));
  QWidget* painel = caixa ? caixa->widget() : nullptr;
  if (!painel) return;
  // Hidden controls count too: a right or a switch may show them later.
  const QList<QWidget*> filhos = painel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // A caption wider than its column would start left of the panel: the
  // whole panel moves right instead.
  int esquerda = 0;
  for (QWidget* w : filhos) esquerda = std::min(esquerda, w->x());
  if (esquerda < 0)
    for (QWidget* w : filhos) w->move(w->x() - esquerda + 4, w->y());
  QRect ocupado;
  for (QWidget* w : filhos) ocupado |= w->geometry();
  painel->setMinimumSize(ocupado.right() + 9, ocupado.bottom() + 9);
  OrdenarTabulacao(painel);
}
