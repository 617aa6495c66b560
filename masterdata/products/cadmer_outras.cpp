// The product register's doors to other forms (composition, profitability,
// labels, branch stock, automatic returns) and its price lists for sellers
// and managers.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <utility>

#include "business/envio_producao.h"
#include "business/etiquetas_mercadorias.h"
#include "business/linha_etiqueta.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/bibliotecas_relatorio.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/movcuspro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/movdevaut.h"
#include "reports/engine/rsof1.h"

namespace {
// A form of another subsystem, created by its registered name, given its
// fields, shown modally and freed.
void MostrarFormularioCadMer(const QString& classe, const std::vector<std::pair<const char*, QVariant>>& campos) {
  std::unique_ptr<TForm> f(CriarFormulario(classe));
  if (!f) return;
  for (const auto& [nome, valor] : campos) f->setProperty(nome, valor);
  f->ShowModal();
}

// The product's price in the default price table; 0 without a row there.
Decimal PrecoTabelaPadraoCadMer(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select valven from itetabpr where codtabpre = $1 and codmer = $2"),
                                    {TabelaPrecoPadrao, codMer});
  return r.Linhas() ? Decimal::LerSimples(TextoEm(r, 0, 0).trimmed()).value_or(Decimal()) : Decimal();
}
}  // namespace

bool ComposicaoDisponivel() {
  return RegCli.Cadastro[EmpresaAtual].Producao && FormularioRegistrado(QStringLiteral("TMovComMer"));
}

void tcadMer::ComposicaoClick() {
  if (!VerificarAcesso(vMerIns)) return;
  if (p->Editando()) p->Post();
  const QString referencia = ReferenciaAtual();
  const TField* quaRef = p->FindField(QStringLiteral("QuaRef"));
  MostrarFormularioCadMer(QStringLiteral("TMovComMer"),
                          {{"vCodMerPro", RetornaMercadoriaFichaTecnica(referencia)},
                           {"vCodBarPro", referencia},
                           {"vQuaRef", quaRef && !quaRef->IsNull() ? quaRef->AsFloat() : 0.0}});
  cbEscNomCam->setCurrentIndex(0);
  AtualizarLista();
}

void tcadMer::LucratividadeClick() {
  if (!VerificarAcesso(QStringLiteral("MovCusPro")) || ReferenciaAtual().isEmpty()) return;
  TmovCusPro custo(this);
  custo.eCodBar->setText(ReferenciaAtual());
  const TField* valCus = p->FieldByName(QStringLiteral("ValCus"));
  custo.eValCus->setText(FormatoN(static_cast<long double>(valCus->AsFloat()), 13));
  custo.vValVen = TabelaPrecoPadrao > 0 ? PrecoTabelaPadraoCadMer(CodigoAtual())
                                        : p->FieldByName(QStringLiteral("ValVen"))->AsCurrency();
  custo.ShowModal();
}

void tcadMer::EtiquetasClick() {
  if (p->Editando()) p->Post();
  MostrarFormularioCadMer(QStringLiteral("tRelEtiMer"), {});
}

// The button shows while the label form exists; the panel's buttons close
// its dialog.  The constructor calls it once.
void tcadMer::PrepararEtiquetaAvulsa() {
  auto* botao = Componente<QPushButton>(this, QStringLiteral("bEtiAvu"));
  botao->setVisible(EtiquetasMercadoriasDisponiveis());
  connect(botao, &QPushButton::clicked, this, [this] { EtiquetaAvulsaClick(); });
  LigarBotoesPainel("pEtiAvu", "bConEtiAvu", "bCanEtiAvu");
  // The colour's name beside its code, as typed or as its look-up (F3) answers.
  auto* cor = Componente<QLineEdit>(this, QStringLiteral("eCorEtiAvu"));
  auto* nome = Componente<QLabel>(this, QStringLiteral("lPadEtiAvu"));
  connect(cor, &QLineEdit::textChanged, this, [nome](const QString& codigo) {
    nome->clear();
    if (codigo.trimmed().isEmpty()) return;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select padmer from padmer where cod = $1"), {codigo.trimmed()});
    if (r.Linhas()) nome->setText(TextoEm(r, 0, 0).trimmed());
  });
}

// The label line as the label form reads it: each field ended by a tab.
QString tcadMer::LinhaEtiquetaAvulsa(const QString& quantidade, const QString& cor, const QString& tamanho) {
  const ResultadoPg marca = ExecutarMeu(QStringLiteral("select mar from marca where cod = $1"),
                                        {p->FieldByName(QStringLiteral("CodMar"))->AsInteger()});
  const QString mar = marca.Linhas() ? TextoEm(marca, 0, 0).trimmed() : QString();
  const auto campo = [this](const char* nome) { return p->FieldByName(QLatin1String(nome))->AsString().trimmed(); };
  ValoresLinhaProduto v;
  v.cod = campo("cod");
  v.quantidade = quantidade;
  v.CodBar = ReferenciaAtual();
  v.Mer = campo("Mer");
  v.Uni = campo("Uni");
  v.ValVen = FormatoN(static_cast<long double>(p->FieldByName(QStringLiteral("ValVen"))->AsFloat()), 10);
  v.CodPad = cor;
  v.CodTam = tamanho;
  v.Mar = mar;
  v.CodEan = campo("CodEan");
  v.DesFor = campo("DesFor");
  return MontarLinhaProduto(v);
}

void tcadMer::EtiquetaAvulsaClick() {
  if (p->Editando()) p->Post();
  if (!CodigoAtual()) return;
  auto* painel = Componente<QWidget>(this, QStringLiteral("pEtiAvu"));
  auto* tipos = Componente<QComboBox>(this, QStringLiteral("cbTipEtiAvu"));
  auto* quantidade = Componente<QLineEdit>(this, QStringLiteral("eQuaEtiAvu"));
  auto* tamanho = Componente<QLineEdit>(this, QStringLiteral("eTamEtiAvu"));
  auto* cor = Componente<QLineEdit>(this, QStringLiteral("eCorEtiAvu"));
  if (tipos->count() == 0) {
    tipos->addItems(TIni(QStringLiteral("\\ini\\EtiMer.ini")).ReadSection(QStringLiteral("Tipos")));
    tipos->setCurrentIndex(tipos->count() == 1 ? 0 : -1);
  }
  if (quantidade->text().trimmed().isEmpty()) quantidade->setText(QStringLiteral("1"));
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool variantes = empresa.CadMer_Padrao || empresa.CadMer_Tamanho;
  for (const char* nome : {"lTamEtiAvu", "eTamEtiAvu", "lCorEtiAvu", "eCorEtiAvu", "lPadEtiAvu"})
    Componente<QWidget>(this, QLatin1String(nome))->setVisible(variantes);
  tamanho->setText(variantes && !tTam->IsEmpty() ? tTam->FieldByName(QStringLiteral("CodTam"))->AsString().trimmed()
                                                 : QString());
  cor->setText(variantes && !tPadMer->IsEmpty() ? tPadMer->FieldByName(QStringLiteral("CodPad"))->AsString().trimmed()
                                                : QString());
  // Without sizes and colours their rows go and the panel shrinks.
  const int recuo = variantes ? 0 : 56;
  painel->setFixedHeight(176 - recuo);
  if (auto* moldura = painel->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
    moldura->setFixedHeight(176 - recuo);
  for (const char* nome : {"bConEtiAvu", "bCanEtiAvu"}) {
    auto* b = Componente<QWidget>(this, QLatin1String(nome));
    b->move(b->x(), 142 - recuo);
  }
  if (ExibirPainelModal(painel, QStringLiteral("Imprimir Etiqueta"), QStringLiteral("fEtiAvu")) != mrOk) return;
  QStringList lista;
  for (int i = 0; i < tipos->count(); ++i) lista << tipos->itemText(i);
  ImprimirEtiquetaAvulsa(lista, tipos->currentIndex(),
                         LinhaEtiquetaAvulsa(quantidade->text().trimmed(), cor->text().trimmed(),
                                             tamanho->text().trimmed()));
}

void tcadMer::EstoqueFiliaisClick() {
  MostrarFormularioCadMer(QStringLiteral("TmovEstFil"), {{"eCodMer", ReferenciaAtual()}});
}

void tcadMer::DevolucaoAutomaticaClick() {
  if (p->Editando()) p->Post();
  if (!CodigoAtual()) return;
  TmovDevAut devolucoes(this);
  devolucoes.vCodMer = CodigoAtual();
  devolucoes.ShowModal();
}

// The header with the list as data, then one band per listed product in the
// list's order and filter; the list stays on the product it was on.
void tcadMer::ListaPrecosClick(bool gerente) {
  if (p->Editando()) p->Post();
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* r = motor.get();
  r->Arquivo = PastaSistema + (gerente ? QStringLiteral("\\ini\\LisPreGe.ini") : QStringLiteral("\\ini\\LisPreVe.ini"));
  r->Carregar();
  r->Proc = [this, r] {
    const QString referencia = ReferenciaAtual();
    auto aoRolar = std::exchange(p->AfterScroll, nullptr);   // the grids follow once, at the end
    r->ImprimeCabecalho(true, {p}, {QString()}, {QString()});
    for (p->First(); !p->Eof(); p->Next()) r->ImpArray({}, {}, r->pNiv1);
    r->finalizar(true);
    if (referencia.isEmpty() || !p->Locate(QStringLiteral("CodBar"), referencia)) p->First();
    p->AfterScroll = std::move(aoRolar);
    CarregarGrades();
  };
  r->Proc();
  r->ShowModal();
}

// The report items of plug-in libraries ("m" + procedure + "_" + library)
// show while their library is listed.
void tcadMer::LigarRelatoriosPlugin() {
  auto* relatorios = Componente<QMenu>(this, QStringLiteral("Relatorios1"));
  for (QAction* item : relatorios->actions()) {
    const std::optional<ItemRelatorioPlugin> plugin = LerItemRelatorioPlugin(item->objectName());
    if (item->menu() || !plugin) continue;
    item->setVisible(BibliotecaRelatorioListada(plugin->biblioteca));
    const QString nome = item->objectName();
    AoClicar(item, [nome] { ExecutarRelatorioPlugin(nome); });
  }
}
