#include "finance/treasury/centros/ccencus.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "ui_ccencus.h"

tcadCenCus::tcadCenCus(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  leitura_.setMaxThreadCount(1);
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("CenCus"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadCenCus ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  tv = ui.tv;
  eCod = ui.eCod;
  eCenCusMas = ui.eCenCusMas;
  cbUsaInt = ui.cbUsaInt;
  ListagemCentros = ui.ListagemCentros;
  DBGrid1 = ui.DBGrid1;
  for (TDBCheckBox* c : {ui.cbBlo, cbUsaInt}) {
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
  }

  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("ativo"))->SetAsInteger(1);
    ds.FieldByName(QStringLiteral("Blo"))->SetAsInteger(0);
  };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  p->AfterScroll = [this](TDataSet&) { MostrarPai(); };
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { MostrarPai(); });
  connect(ListagemCentros, &QAction::triggered, this, [this] { Listagem(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  CriarCamposDinamicos(*this, *dsp, *pDad, nullptr, {QStringLiteral("CodFor"), QStringLiteral("valhor"), QStringLiteral("efi")});
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  cbUsaInt->setVisible(RegCli.Cadastro[EmpresaAtual].Producao);
  // An installation that numbers its centres itself declares the code a
  // plain integer: then it is typed.
  const bool codigoDigitado =
      LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("cencus.campos"), QStringLiteral("cod"), QStringLiteral("autoinc"))
          .toLower()
          .contains(QLatin1String("integer"));
  if (TField* cod = p->FindField(QStringLiteral("Cod"))) cod->ReadOnly = !codigoDigitado;
  eCod->setReadOnly(!codigoDigitado);
  MostrarPai();

  OnShow = [this](TForm&) { Listar(); };
  // The form's own close handler keeps the application's one: the state
  // saved and, opened by a look-up, the key of the centre written handed
  // back to it (the look-up waits for that to show the new row).
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (EditandoLayout) GravarLayoutTela(*this, *pDad);
    SalvarEstadoFormulario(f, acao);
  };
}

tcadCenCus::~tcadCenCus() { leitura_.waitForDone(); }

tcadCenCus::LeituraCentros tcadCenCus::LerCentros(const ParametrosConexao& parametros) {
  LeituraCentros r;
  try {
    TConexao conexao;
    conexao.Parametros = parametros;
    conexao.Open();
    const ResultadoPg q = ExecutarPg(conexao, QStringLiteral("select cod, coalesce(codcencus, 0), (coalesce(ativo, 1) = 1)::int, "
                                                             "trim(coalesce(cencus, '')) from cencus order by cod"));
    for (int i = 0; i < q.Linhas(); ++i) {
      r.linhas.push_back({InteiroEm(q, i, 0), InteiroEm(q, i, 1), InteiroEm(q, i, 2) == 1});
      r.nomes << TextoEm(q, i, 3);
    }
  } catch (...) {
    r.erro = std::current_exception();
    return r;
  }
  r.nos = ArvoreCentrosCusto(r.linhas);
  return r;
}

bool tcadCenCus::Listar() {
  if (p->State() == TDataSetState::dsInsert || !Conexao) return false;
  bool esperado = true;
  if (!liberado_.compare_exchange_strong(esperado, false)) return false;
  tv->hide();
  const ParametrosConexao parametros = Conexao->Parametros;
  leitura_.start([this, parametros] {
    const LeituraCentros leitura = LerCentros(parametros);
    QMetaObject::invokeMethod(this, [this, leitura] { AplicarArvore(leitura); }, Qt::QueuedConnection);
  });
  return true;
}

void tcadCenCus::AplicarArvore(const LeituraCentros& leitura) {
  if (leitura.erro) {
    // The tree listed before stays; the next save lists again.
    tv->show();
    liberado_.store(true);
    TratarExcecao(leitura.erro);
    return;
  }
  tv->clear();
  std::vector<QTreeWidgetItem*> itens;
  QTreeWidgetItem* selecionado = nullptr;
  for (const NoArvore& no : leitura.nos) {
    const QString texto = QString::number(leitura.linhas[no.linha].cod) + QStringLiteral("  ") + leitura.nomes[no.linha];
    auto* item = no.pai < 0 ? new QTreeWidgetItem(tv, {texto}) : new QTreeWidgetItem(itens[no.pai], {texto});
    itens.push_back(item);
    // The first row the table returns is the one selected.
    if (no.linha == 0) selecionado = item;
  }
  tv->expandAll();
  if (selecionado) tv->setCurrentItem(selecionado);
  tv->show();
  tv->setFocus();
  ++listagens_;
  liberado_.store(true);
}

void tcadCenCus::AntesDeGravar() {
  const TField* pai = p->FieldByName(QStringLiteral("CodCenCus"));
  const TField* cod = p->FieldByName(QStringLiteral("Cod"));
  if (pai->IsNull() || cod->IsNull() || pai->AsInteger() != cod->AsInteger()) return;
  ExibirMensagem(QStringLiteral("Não pode confirmar!"), QStringLiteral("Você informou o centro de custo como pai dele mesmo. "), 4, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadCenCus::DepoisDeGravar() { Listar(); }

void tcadCenCus::MostrarPai() {
  const TField* pai = p->Active() ? p->FindField(QStringLiteral("CodCenCus")) : nullptr;
  if (!pai || pai->IsNull() || pai->AsInteger() == 0) {
    eCenCusMas->clear();
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(cencus) from cencus where cod = $1"), {pai->AsInteger()});
  eCenCusMas->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
}
