#include "shell/movsql.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/filtro_formulario.h"
#include "foundation/ui/menu.h"
#include "shell/movsql_exportar.h"
#include "shell/movsql_texto.h"
#include "ui_movsql.h"

namespace {
QString ArquivoScriptSql(int aba) {
  return ResolverCaminho(PastaArquivosTemporarios + QStringLiteral("/sql%1.txt").arg(aba + 1));
}

void CarregarScriptSql(QPlainTextEdit& editor, int aba) {
  QFile f(ArquivoScriptSql(aba));
  if (!f.open(QIODevice::ReadOnly)) return;
  editor.setPlainText(QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void GuardarScriptSql(const QPlainTextEdit& editor, int aba) {
  const QString texto = editor.toPlainText();
  if (!GuardarScript(texto)) return;
  QSaveFile f(ArquivoScriptSql(aba));
  if (!f.open(QIODevice::WriteOnly) || f.write(QString(texto).replace(u'\n', QStringLiteral("\r\n")).toUtf8()) < 0 ||
      !f.commit())
    throw EArquivo(QStringLiteral("Erro de entrada/saída no arquivo ") + f.fileName() + QStringLiteral(": ") +
                       f.errorString(),
                   f.fileName());
}

qint64 AgoraSql() { return Relogio::Agora().toMSecsSinceEpoch(); }

const QString kTelasSql = QStringLiteral("\\ini\\telas.ini");
}  // namespace

tMovSql::tMovSql(QWidget* dono) : TForm(dono) {
  DataSource1 = new TDataSource(this);
  DataSource1->setObjectName(QStringLiteral("DataSource1"));
  Query1 = new Consulta(this);
  Query1->setObjectName(QStringLiteral("Query1"));
  Query1->setTag(1);   // opened by "Executar" only
  Query2 = new Consulta(this);
  Query2->setObjectName(QStringLiteral("Query2"));
  Query2->setTag(1);
  DataSource1->SetDataSet(Query1);

  Ui::tMovSql ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Operaes1 = ui.Operaes1;
  Excluir1 = ui.Excluir1;
  Colar1 = ui.Colar1;
  Copiar1 = ui.Copiar1;
  Recortar1 = ui.Recortar1;
  LimparCaracteres1 = ui.LimparCaracteres1;
  pgSql = ui.pgSql;
  Memo1 = ui.Memo1;
  Memo2 = ui.Memo2;
  DBGrid1 = ui.DBGrid1;
  PageControl1 = ui.PageControl1;
  Panel1 = ui.Panel1;
  Button1 = ui.Button1;
  eFil = ui.eFil;
  Button2 = ui.Button2;
  lTem = ui.lTem;

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(pgSql, &QTabWidget::currentChanged, this, [this](int aba) { pgSqlChange(aba); });
  Panel1->installEventFilter(this);
  lTem->installEventFilter(this);
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction& acao) { FormClose(acao); };
  // The scripts' editors keep their own keys (word moves, Ctrl+Del, the
  // clipboard); the menu's shortcuts act elsewhere (the grid).
  DesligarEvento(*this, EventoFormulario::AtalhoDoMenu);

  PrepararFormulario(*this);
  // After the set-up: its standard "Cadastro" entries take the name
  // "EXCLUIR1" for the navigator, and this form's Excluir1 is its own.
  SubstituirClique(Excluir1, [this] { Excluir1Click(); });
  Excluir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  SubstituirClique(Colar1, [this] { AcaoNoEditor("paste"); });
  SubstituirClique(Copiar1, [this] { AcaoNoEditor("copy"); });
  SubstituirClique(Recortar1, [this] { AcaoNoEditor("cut"); });
  SubstituirClique(LimparCaracteres1, [this] { LimparCaracteres1Click(); });
  CarregarScriptSql(*Memo1, 0);
  CarregarScriptSql(*Memo2, 1);
  AjustarEdicaoDaGrade();
}

bool tMovSql::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == lTem && (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
                         tipo == QEvent::MouseButtonDblClick)) {
    if (tipo == QEvent::MouseButtonDblClick) lTemDblClick();
    return true;   // the label's clicks are its own, never the panel's
  }
  if (objeto == Panel1 && tipo == QEvent::MouseButtonRelease) Panel1Click();
  return TForm::eventFilter(objeto, evento);
}

void tMovSql::FormShow() {
  pgSql->setCurrentIndex(0);
  Memo1->setFocus();
  RestaurarPosicao();
}

void tMovSql::FormClose(TCloseAction& acao) {
  GuardarScriptSql(*Memo1, 0);
  GuardarScriptSql(*Memo2, 1);
  GuardarPosicao();
  if (Query1->Editando()) Query1->Post();
  acao = TCloseAction::caFree;
}

void tMovSql::Button1Click() {
  LimparObjetos();
  const int aba = pgSql->currentIndex();
  Consulta* atual = ConsultaDaAba(aba);
  // A change typed into the live results is kept before they are read again.
  if (atual->Editando()) atual->Post();
  atual->Close();
  if (aba == 0) vivo_ = repetivel_ = false;
  AjustarEdicaoDaGrade();
  const QString script = EditorAtivo()->toPlainText();
  const qint64 inicio = AgoraSql();
  if (AbreResultado(script)) {
    const QString paginada = LeituraPaginada(script);
    Consulta* q = NovaConsulta(aba, !paginada.isEmpty());
    q->SQL = paginada.isEmpty() ? script.split(u'\n') : QStringList{paginada};
    q->Open();
    if (aba == 0) repetivel_ = !paginada.isEmpty();
  } else {
    Consulta* q = NovaConsulta(aba, false);
    q->SQL = script.split(u'\n');
    q->ExecSQL();
  }
  Consulta& q = *ConsultaDaAba(aba);
  MostrarTempo(inicio, q);
  CriarAbasObjetos(q);
}

// Filtering reads the result again: only a SELECT may run twice.
void tMovSql::Button2Click() {
  if (Query1->Active() && !repetivel_) {
    ExibirMensagem(QStringLiteral("Filtrar"),
                   QStringLiteral("Só o resultado de um SELECT pode ser filtrado: este comando seria executado de novo"),
                   3, 1);
    return;
  }
  const qint64 inicio = AgoraSql();
  Query1->SetFilter(eFil->text());
  if (!eFil->text().isEmpty()) Query1->SetFiltered(true);
  MostrarTempo(inicio, *Query1);
}

void tMovSql::pgSqlChange(int aba) {
  DataSource1->SetDataSet(ConsultaDaAba(aba));
  AjustarEdicaoDaGrade();
}

void tMovSql::Excluir1Click() {
  if (!ResultadoVivo()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo registro do SQL"), QStringLiteral("Confirma excluir"), 2, 2) != 1)
    return;
  Query1->Delete();
}

void tMovSql::LimparCaracteres1Click() {
  QPlainTextEdit* editor = EditorAtivo();
  editor->setPlainText(LimparCaracteres(editor->toPlainText().split(u'\n')).join(u'\n'));
}

void tMovSql::lTemDblClick() {
  TDataSet* ds = DataSource1->DataSet();
  if (!ds || !ds->Active()) return;
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Salvar;
  pedido.titulo = QStringLiteral("Exportar");
  pedido.filtro = QStringLiteral("Arquivos Texto (*.txt)|*.txt|Todos os Arquivos (*.*)|*.*");
  pedido.extensaoPadrao = QStringLiteral("txt");
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(pedido);
  if (!escolhido.isEmpty()) ExportarComTabulacoes(*ds, escolhido.front());
}

void tMovSql::Panel1Click() { ResultadoVivo(); }

QPlainTextEdit* tMovSql::EditorAtivo() const { return pgSql->currentIndex() == 1 ? Memo2 : Memo1; }

Consulta*& tMovSql::ConsultaDaAba(int aba) { return aba == 1 ? Query2 : Query1; }

// A plain SELECT gets a paged, read-only cursor; any other text a query
// that runs it as typed.
Consulta* tMovSql::NovaConsulta(int aba, bool paginada) {
  Consulta* nova = paginada ? new ConsultaCursor(this) : new Consulta(this);
  Consulta*& atual = ConsultaDaAba(aba);
  nova->setObjectName(atual->objectName());
  nova->setTag(1);
  nova->SetConnection(Conexao);
  TrocarConsulta(atual, nova);
  return nova;
}

void tMovSql::TrocarConsulta(Consulta*& atual, Consulta* nova) {
  if (DataSource1->DataSet() == atual) DataSource1->SetDataSet(nova);
  delete atual;
  atual = nova;
}

void tMovSql::MostrarTempo(qint64 inicio, Consulta& q) {
  QString texto = TempoDecorrido(AgoraSql() - inicio);
  if (q.State() == TDataSetState::dsBrowse) texto += QStringLiteral("   ") + QString::number(q.RecordCount());
  lTem->setText(texto);
}

void tMovSql::LimparObjetos() {
  PageControl1->hide();
  while (PageControl1->count() > 0) {
    QWidget* aba = PageControl1->widget(0);
    PageControl1->removeTab(0);
    delete aba;
  }
}

void tMovSql::CriarAbasObjetos(Consulta& q) {
  if (!q.Active()) return;
  for (const auto& campo : q.Fields()) {
    if (campo->DataType() != TFieldType::ftBlob && campo->DataType() != TFieldType::ftMemo) continue;
    auto* aba = new QWidget;
    auto* disposicao = new QVBoxLayout(aba);
    disposicao->setContentsMargins(0, 0, 0, 0);
    auto* memo = new TDBMemo(aba);
    memo->setFont(DBGrid1->font());
    memo->SetDataSource(DataSource1);
    memo->SetDataField(campo->FieldName());
    disposicao->addWidget(memo);
    PageControl1->addTab(aba, campo->FieldName());
    PageControl1->show();
  }
}

// Query1 posts its changes: it already does, or it is read again whole
// when its rows come from one table with its key; otherwise the console
// says why, and Query1 stays as it was.
bool tMovSql::ResultadoVivo() {
  if (vivo_) return true;
  if (!Query1->Active()) return false;
  QString motivo;
  if (qobject_cast<ConsultaCursor*>(Query1)) {
    auto viva = std::make_unique<Consulta>();
    viva->SetConnection(Conexao);
    viva->SQL = Query1->SQL;
    viva->SetFilter(Query1->Filter());
    viva->SetFiltered(Query1->Filtered());
    viva->Open();
    motivo = viva->MotivoNaoGravavel();
    if (motivo.isEmpty()) {
      const int linha = Query1->RecNo();
      viva->setParent(this);
      viva->setObjectName(Query1->objectName());
      viva->setTag(1);
      Consulta* nova = viva.release();
      TrocarConsulta(Query1, nova);
      if (linha > 0 && !nova->IsEmpty()) nova->SetRecNo(std::min(linha, nova->RecordCount()));
    }
  } else {
    motivo = Query1->MotivoNaoGravavel();
  }
  if (!motivo.isEmpty()) {
    ExibirMensagem(QStringLiteral("Registros não podem ser alterados"), motivo, 3, 1);
    return false;
  }
  vivo_ = true;
  AjustarEdicaoDaGrade();
  return true;
}

void tMovSql::AjustarEdicaoDaGrade() {
  const bool editavel = vivo_ && DataSource1->DataSet() == Query1;
  DataSource1->AutoEdit = editavel;
  DBGrid1->SetReadOnly(!editavel);
}

// The clipboard items work on the focused text control of the console (the
// filter, a large-object memo), or else on the active script.
void tMovSql::AcaoNoEditor(const char* acao) {
  QWidget* alvo = QApplication::focusWidget();
  const bool texto = qobject_cast<QLineEdit*>(alvo) || qobject_cast<QPlainTextEdit*>(alvo);
  if (!texto || !alvo->isVisible() || !isAncestorOf(alvo)) alvo = EditorAtivo();
  QMetaObject::invokeMethod(alvo, acao);
}

QWidget* tMovSql::Moldura() {
  if (QWidget* sub = SubJanela()) return sub;
  return this;
}

void tMovSql::RestaurarPosicao() {
  const TIni telas(kTelasSql);
  QWidget* m = Moldura();
  const QString secao = Name();
  m->move(telas.ReadInteger(secao, QStringLiteral("Lef"), m->x()), telas.ReadInteger(secao, QStringLiteral("Top"), m->y()));
  m->resize(telas.ReadInteger(secao, QStringLiteral("Wid"), m->width()),
            telas.ReadInteger(secao, QStringLiteral("Hei"), m->height()));
}

void tMovSql::GuardarPosicao() {
  TIni telas(kTelasSql);
  QWidget* m = Moldura();
  const QString secao = Name();
  telas.WriteInteger(secao, QStringLiteral("Lef"), m->x());
  telas.WriteInteger(secao, QStringLiteral("Top"), m->y());
  telas.WriteInteger(secao, QStringLiteral("Wid"), m->width());
  telas.WriteInteger(secao, QStringLiteral("Hei"), m->height());
}

void ExecutarSQL1Click() {
  static QPointer<TForm> console;
  if (!VerificarAcesso(QStringLiteral("movSQL"))) return;
  if (!console) {
    console = CriarFormulario(QStringLiteral("tMovSql"));
    if (!console) return;
    // A closed console waits to be freed: the next call makes a new one.
    QObject::connect(console.data(), &TForm::fechado, console.data(), [] { console = nullptr; });
  }
  console->Show();
}
