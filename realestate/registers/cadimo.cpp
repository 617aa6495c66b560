#include "realestate/registers/cadimo.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QLayout>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/geral/telas.h"
#include "foundation/ui/dbgrid.h"
#include "realestate/registers/cadimo_disposicao.h"
#include "realestate/registers/colunas_lista.h"
#include "realestate/registers/movcliimovenavu.h"
#include "realestate/registers/movconforimo.h"
#include "realestate/reports/relcadvis.h"
#include "realestate/reports/relsimfin.h"
#include "ui_cadimo_listas.h"

namespace {

// A list of the current property, read by its code; the columns without a
// title stay hidden.
Consulta* ListaDoImovel(QObject* dono, const char* nome, const QString& sql, TDBGrid* grade, TitulosLista titulos) {
  auto* q = new Consulta(dono);
  q->setObjectName(QString::fromLatin1(nome));
  q->SQL << sql;
  auto* fonte = new TDataSource(dono);
  fonte->setObjectName(QStringLiteral("ds") + QString::fromLatin1(nome).mid(1));
  fonte->SetDataSet(q);
  q->AfterOpen = [t = std::move(titulos)](TDataSet& ds) { MostrarColunasLista(ds, t); };
  grade->SetDataSource(fonte);
  return q;
}

}  // namespace

tCadImo::tCadImo(QWidget* dono) : tcadGen(dono) {
  setObjectName(QStringLiteral("cadImo"));
  setWindowTitle(QStringLiteral("Cadastro de Imóveis"));
  p->SetTableName(QStringLiteral("imovel"));
  CriarListas();
  Vistoria1 = MainMenu1->addAction(QStringLiteral("Vistoria"));
  Vistoria1->setObjectName(QStringLiteral("Vistoria1"));
  TabeladePreos1 = MainMenu1->addAction(QStringLiteral("Tabela de Preços"));
  TabeladePreos1->setObjectName(QStringLiteral("TabeladePreos1"));
  SimulaodeFinanciamento1 = MainMenu1->addAction(QStringLiteral("Simulação de Financiamento"));
  SimulaodeFinanciamento1->setObjectName(QStringLiteral("SimulaodeFinanciamento1"));
  connect(Vistoria1, &QAction::triggered, this, [this] { VistoriaClick(); });
  connect(TabeladePreos1, &QAction::triggered, this, [this] { TabelaPrecosClick(); });
  connect(SimulaodeFinanciamento1, &QAction::triggered, this, [this] { SimulacaoFinanciamentoClick(); });
  connect(bInsPro, &QPushButton::clicked, this, [this] { InserirProprietarioClick(); });
  connect(bInsAng, &QPushButton::clicked, this, [this] { InserirAngariadorClick(); });
  p->AfterScroll = [this](TDataSet&) { AtualizarListas(); };
  // A layout of the record panel the user saved is kept; otherwise the
  // fields are spread over the room beside the lists.
  const auto mostrarGeral = OnShow;
  OnShow = [this, mostrarGeral](TForm& f) {
    const bool salvo = LerPosicaoTela(objectName(), QStringLiteral("pDad")).has_value();
    if (mostrarGeral) mostrarGeral(f);
    QWidget* area = findChild<QWidget*>(QStringLiteral("qt_area"));
    if (!salvo && area && !vCamposDispostos) {
      vCamposDispostos = true;
      ManterCamposImovelDispostos(*area, *pDad, *sbDad2);
    }
  };
  const TDataSet::Evento gravarGeral = p->BeforePost;
  p->BeforePost = [this, gravarGeral](TDataSet& ds) {
    ConferirPrimeiroAluguel();
    if (gravarGeral) gravarGeral(ds);
  };
}

// "% Primeiro Aluguel" is the part of the first rent kept as brokerage: a
// percentage beyond 100 would turn the owner's first transfer negative.
void tCadImo::ConferirPrimeiroAluguel() {
  const TField* f = p->FindField(QStringLiteral("PriAlu"));
  if (!f || f->IsNull()) return;
  const Decimal v = f->AsCurrency();
  if (v >= Decimal() && v <= Decimal(100)) return;
  ExibirMensagem(QStringLiteral("% Primeiro Aluguel Inválido"), QStringLiteral("Informe uma porcentagem de 0 a 100"),
                 1, 1);
  FocarControleEmBranco(ControleDoCampoEmBranco(QStringLiteral("PriAlu"), p));
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tCadImo::CriarListas() {
  auto* painel = new QWidget(this);
  Ui::ListasCadImo ui;
  ui.setupUi(painel);
  gForImo = ui.gForImo, gCliForImo = ui.gCliForImo, gAngImo = ui.gAngImo;
  bInsPro = ui.bInsPro, bInsAng = ui.bInsAng, pcListas = ui.pcListas;
  // Beside the record panel: under it the panel's saved height would no
  // longer fit the window.
  if (QWidget* area = findChild<QWidget*>(QStringLiteral("qt_area"))) {
    auto* lado = new QWidget(this);
    lado->setObjectName(QStringLiteral("qt_lado"));
    layout()->replaceWidget(area, lado);
    auto* disposicao = new QHBoxLayout(lado);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(area, 1);
    disposicao->addWidget(painel);
  }
  tForImo = ListaDoImovel(this, "tForImo",
                          QStringLiteral("select f.cod, f.codfor, o.fan, f.pordir, f.socconpar from forimo f "
                                         "left join forneced o on o.cod = f.codfor "
                                         "where f.codimo = :imovel and coalesce(f.ativo, 1) = 1 order by f.cod"),
                          gForImo, {{"codfor", "Fornecedor"}, {"fan", "Nome"}, {"pordir", "% Direitos"}, {"socconpar", "SCP"}});
  tCliForImo = ListaDoImovel(this, "tCliForImo",
                             QStringLiteral("select i.cod, i.codcli, c.fan, i.pordir from cliimo i "
                                            "left join cliente c on c.cod = i.codcli "
                                            "where i.codimo = :imovel and coalesce(i.ativo, 1) = 1 order by i.cod"),
                             gCliForImo, {{"codcli", "Cliente"}, {"fan", "Nome"}, {"pordir", "% Direitos"}});
  tAngImo = ListaDoImovel(this, "tAngImo",
                          QStringLiteral("select a.cod, a.codfor, o.fan, a.porang from angimo a "
                                         "left join forneced o on o.cod = a.codfor where a.codimo = :imovel order by a.cod"),
                          gAngImo, {{"codfor", "Angariador"}, {"fan", "Nome"}, {"porang", "% Angariação"}});
}

int tCadImo::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void tCadImo::AtualizarListas() {
  TField* tipo = p->Active() ? p->FindField(QStringLiteral("TipAdm")) : nullptr;
  vTipAdm = tipo ? tipo->AsInteger() : 0;
  for (Consulta* q : {tForImo, tCliForImo, tAngImo}) {
    q->Close();
    q->SetParam(QStringLiteral("imovel"), CodigoAtual());
    q->SetConnection(Conexao);
    q->Open();
  }
}

// A property being inserted is saved first, so that its rows get its code,
// and stays in edit.
bool tCadImo::GravarImovelInserido() {
  if (!p->Active()) return false;
  if (p->State() == TDataSetState::dsInsert) {
    p->Post();
    p->Edit();
  }
  return CodigoAtual() > 0;
}

void tCadImo::InserirProprietarioClick() {
  if (!GravarImovelInserido()) return;
  AtualizarListas();
  const QString descricao = p->FieldByName(QStringLiteral("DesImo"))->AsString();
  if (vTipAdm == 1 || vTipAdm == 3) {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovCliImoVenAvu")));
    if (auto* d = qobject_cast<tMovCliImoVenAvu*>(f.get())) {
      d->CodImo = CodigoAtual();
      d->vTipAdm = vTipAdm;
      d->eDesImo->setText(descricao);
      d->OcultarValorMensal();
      d->ShowModal();
    }
  } else {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(sum(round(pordir, 2)), 0) from forimo "
                                                     "where codimo = $1 and coalesce(ativo, 1) = 1"),
                                      {CodigoAtual()});
    if (DecimalEm(r, 0, 0) == Decimal(100)) {
      ExibirMensagem(QStringLiteral("Não pode inserir"),
                     QStringLiteral("Direitos do imóvel já somam 100%, para inserir novo proprietário exclua os já "
                                    "cadastrados "),
                     1, 1);
      return;
    }
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovConForImo")));
    if (auto* d = qobject_cast<tMovConForImo*>(f.get())) {
      d->CodImo = CodigoAtual();
      d->vTipAdm = vTipAdm;
      d->eDesImo->setText(descricao);
      d->DefinirModo(true);
      d->ShowModal();
    }
  }
  AtualizarListas();
}

void tCadImo::InserirAngariadorClick() {
  if (!GravarImovelInserido()) return;
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovConForImo")));
  if (auto* d = qobject_cast<tMovConForImo*>(f.get())) {
    d->CodImo = CodigoAtual();
    d->vTipAdm = vTipAdm;
    d->eDesImo->setText(p->FieldByName(QStringLiteral("DesImo"))->AsString());
    d->DefinirModo(false);
    d->ShowModal();
  }
  AtualizarListas();
}

void tCadImo::VistoriaClick() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelCadVis")));
  if (auto* r = qobject_cast<tRelCadVis*>(f.get())) {
    r->vCodImo = QString::number(CodigoAtual());
    r->ConsultarClick();
    r->ShowModal();
  }
}

void tCadImo::TabelaPrecosClick() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelTabPre")));
  if (f) f->ShowModal();
}

void tCadImo::SimulacaoFinanciamentoClick() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelSimFin")));
  if (auto* s = qobject_cast<tRelSimFin*>(f.get())) {
    s->DefinirImovel(QString::number(CodigoAtual()));
    s->ShowModal();
  }
}
