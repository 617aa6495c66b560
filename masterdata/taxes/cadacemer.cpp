#include "masterdata/taxes/cadacemer.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "masterdata/taxes/acessorios.h"
#include "masterdata/taxes/documento_acessorio.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_cadacemer.h"
#include "business/quadro.h"

namespace {
void AvisarFalhaConjugado(const QString& cabecalho, const QString& texto, std::exception_ptr erro) {
  QString mensagem;
  try {
    std::rethrow_exception(erro);
  } catch (const tMeuErro& e) {
    mensagem = e.Mensagem();
  } catch (const std::exception& e) {
    mensagem = TextoDaFalha(e);
  }
  ExibirMensagem(cabecalho, texto + mensagem, 1, 1);
}
}  // namespace

tcadAceMer::tcadAceMer(QWidget* dono)
    : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("AceMer"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tAceCon = new Consulta(this);
  tAceCon->setObjectName(QStringLiteral("tAceCon"));
  tAceCon->SQL << QStringLiteral(
      "select a.cod, a.codacesec, m.codbar, m.mer, a.qua from acecon a left join mercador m on m.cod = a.codacesec"
      " where a.codacepri = :pri order by a.cod");
  tAceCon->AfterOpen = [](TDataSet& ds) {
    for (const char* oculto : {"cod", "codacesec"}) ds.FieldByName(QString::fromLatin1(oculto))->Visible = false;
    ds.FieldByName(QStringLiteral("codbar"))->DisplayLabel = QStringLiteral("Referência");
    ds.FieldByName(QStringLiteral("mer"))->DisplayLabel = QStringLiteral("Conjugado");
    ds.FieldByName(QStringLiteral("qua"))->DisplayLabel = QStringLiteral("Quantidade");
  };
  dsCon = new TDataSource(this);
  dsCon->setObjectName(QStringLiteral("dsCon"));
  dsCon->SetDataSet(tAceCon);

  Ui::tcadAceMer ui;
  ui.setupUi(this);
  nav = ui.nav;
  sgIte = ui.sgIte;
  sgTot = ui.sgTot;
  bIns = ui.bIns;
  bExc = ui.bExc;
  bAlt = ui.bAlt;
  cbMosDes = ui.cbMosDes;
  cbMosDes->ValueChecked = QStringLiteral("1");
  cbMosDes->ValueUnchecked = QStringLiteral("0");
  DBGridCon = ui.DBGridCon;
  bInsCon = ui.bInsCon;
  bExcCon = ui.bExcCon;
  DefinirAcessorioPadrao1 = ui.DefinirAcessorioPadrao1;

  documento = new DocumentoAcessorio(*this, {p, dsp, nav, sgIte, sgTot, bIns, bExc, bAlt, ui.ALTERAR1},
                                     {QStringLiteral("IteAceMer"), QStringLiteral("AceMer"), QStringLiteral("CodAceMer")},
                                     [this](int linha) { PreencherColunas(linha); }, [this] { InserirItens(); });
  connect(sgIte, &QTableWidget::currentCellChanged, this, [this] { MostrarConjugados(); });
  connect(bInsCon, &QPushButton::clicked, this, [this] { InserirConjugadoClick(); });
  connect(bExcCon, &QPushButton::clicked, this, [this] { ExcluirConjugadoClick(); });
  AoClicar(ui.Fechar1, [this] { Close(); });
  // A window without a message; nothing changes.
  connect(DefinirAcessorioPadrao1, &QAction::triggered, this, [] { ExibirMensagem(QString(), QString(), 4, 1); });

  PrepararCadastroLista(*p, ui.Lista1, ui.DBGrid1, ui.pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, ui.Lista1, ui.DBGrid1, ui.pDad);
}

tcadAceMer::~tcadAceMer() = default;

void tcadAceMer::PreencherColunas(int linha) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.codbar, m.mer, m.uni, m.codtam, m.codpad, c.padmer from mercador m"
                     " left join padmer c on c.cod = m.codpad where m.cod = $1"),
      {Celula(sgIte, linha, DocumentoAcessorio::ColMer).toInt()});
  if (!r.Linhas()) return;
  using D = DocumentoAcessorio;
  const D::Coluna colunas[] = {D::ColRef, D::ColDes, D::ColUni, D::ColTam, D::ColCodPad, D::ColPad};
  for (int campo = 0; campo < 6; ++campo) DefinirCelula(sgIte, linha, colunas[campo], TextoEm(r, 0, campo).trimmed());
}

// The item entry dialog without value, commission and cost, under the
// rights of the given area.
std::unique_ptr<TmovInsPro> tcadAceMer::DialogoItens(const QString& area) {
  auto d = std::make_unique<TmovInsPro>(this);
  d->TipMov = area;
  TmovInsPro::AtivarBanda(d->pValVen, false);
  for (QWidget* w : {static_cast<QWidget*>(d->lPorCom), static_cast<QWidget*>(d->ePorCom),
                     static_cast<QWidget*>(d->lValCus), static_cast<QWidget*>(d->eValCus)})
    w->hide();
  return d;
}

// One possible good per size column with a quantity; the quantity itself
// is not kept.  After a failure the dialog's later confirmations insert
// nothing.
void tcadAceMer::InserirItens() {
  documento->PostarCabecalho();
  sgIte->setFocus();
  if (documento->CodigoCabecalho() == 0) return;
  std::unique_ptr<TmovInsPro> d = DialogoItens(QStringLiteral("CadPedEnt"));
  bool falhou = false;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab.clear();
    d->PorRea = Decimal();
    if (d->ShowModal() != mrOk) break;
    if (falhou) continue;
    std::vector<int> produtos;
    for (int c = 0; c < d->sgQua->columnCount(); ++c)
      if (ConverterReal(Celula(d->sgQua, 2, c)) > 0) produtos.push_back(Celula(d->sgQua, 0, c).toInt());
    const int cabecalho = documento->CodigoCabecalho();
    falhou = !documento->InserirNaGrade([&] { return InserirPossibilidadesAcessorio(cabecalho, produtos); });
  }
}

int tcadAceMer::ProdutoSelecionado() const {
  const int l = sgIte->currentRow();
  return l >= 0 && l < sgIte->rowCount() ? Celula(sgIte, l, DocumentoAcessorio::ColMer).toInt() : 0;
}

void tcadAceMer::MostrarConjugados() {
  tAceCon->Close();
  tAceCon->SetParam(QStringLiteral("pri"), ProdutoSelecionado());
  tAceCon->Open();
}

void tcadAceMer::InserirConjugadoClick() {
  documento->PostarCabecalho();
  const int principal = ProdutoSelecionado();
  if (principal == 0) return;
  std::unique_ptr<TmovInsPro> d = DialogoItens(QStringLiteral("RelEtiMer"));
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    if (d->ShowModal() != mrOk) break;
    const std::optional<VarianteItem> escolhido = d->MercadoriaAtual();
    if (!escolhido) continue;
    if (ConjugadoExiste(principal, escolhido->cod) &&
        ExibirMensagem(QStringLiteral("Inserir"),
                       QStringLiteral("Esse item já existe na lista, tem certeza que deseja inserir novamente?"), 2,
                       2) != 1)
      break;
    try {
      GravarConjugado(principal, escolhido->cod,
                      Decimal::LerSimples(d->eQua->text().trimmed().replace(u',', u'.')).value_or(Decimal()));
    } catch (...) {
      AvisarFalhaConjugado(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|"),
                           std::current_exception());
    }
    MostrarConjugados();
  }
}

void tcadAceMer::ExcluirConjugadoClick() {
  if (!tAceCon->Active() || tAceCon->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluir"), QStringLiteral("Tem certeza que deseja excluir o item conjugado do acessório"),
                     2, 2) != 1)
    return;
  try {
    ExcluirConjugado(tAceCon->FieldByName(QStringLiteral("cod"))->AsInteger());
  } catch (...) {
    AvisarFalhaConjugado(QStringLiteral("Erro Desconhecido"), QStringLiteral("Não pode Excluir"), std::current_exception());
  }
  MostrarConjugados();
}
