#include "purchasing/representative/movcomrep.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "purchasing/representative/layout_grade_arquivo.h"
#include "ui_movcomrep.h"

namespace {
// Every query takes the supplier codes as one bound array.
const char* const kSqlFornecedoresRep = "select cod, fan from forneced where codrep = :CodRep order by cod";

// The product columns the list keeps, newest purchase row first.
const char* const kSqlCompradosRep =
    "select itepeden.codmer, mercador.codbar, mercador.mer, mercador.uni, iteest.estest, mercador.valven, "
    "mercador.valcus, mercador.marluc from itepeden "
    "left join pedent on pedent.cod = itepeden.codped "
    "left join mercador on mercador.cod = itepeden.codmer "
    "left join iteest on iteest.codmer = mercador.cod "
    "where pedent.dat >= :Dat and pedent.codfor = any(:Fornecedores::int[]) and mercador.cod is not null "
    "order by pedent.dat desc, itepeden.cod desc";

const char* const kSqlVinculadosRep =
    "select merfor.codmer, mercador.codbar, mercador.mer, mercador.uni, iteest.estest, mercador.valven, "
    "mercador.valcus, mercador.marluc from merfor "
    "left join mercador on mercador.cod = merfor.codmer "
    "left join iteest on iteest.codmer = mercador.cod "
    "where merfor.codfor = any(:Fornecedores::int[]) and mercador.cod is not null order by merfor.cod";

const char* const kSqlComprasProdutoRep =
    "select forneced.fan, pedent.dat, itepeden.qua, itepeden.val from itepeden "
    "left join pedent on pedent.cod = itepeden.codped "
    "left join forneced on forneced.cod = pedent.codfor "
    "where pedent.dat >= :Dat and itepeden.codmer = :codmer order by pedent.dat desc, itepeden.cod desc";

const QString kLayoutProdutosRep = QStringLiteral("\\ini\\MovComRep_LisMer.grd");
const QString kLayoutComprasRep = QStringLiteral("\\ini\\MovComRep_LisPedEnt.grd");

Consulta* NovaConsultaRep(QObject* dono, const char* nome, const char* sql) {
  auto* q = new Consulta(dono);
  q->setObjectName(QLatin1String(nome));
  q->setTag(1);   // opened by the form with its parameters, never by the set-up
  q->SQL << QString::fromLatin1(sql);
  return q;
}

TDataSource* NovaFonteRep(QObject* dono, const char* nome, TDataSet* ds) {
  auto* f = new TDataSource(dono);
  f->setObjectName(QLatin1String(nome));
  f->SetDataSet(ds);
  return f;
}

Decimal CustoExibidoRep(const TField* f) { return f->AsCurrency().Arredondar(2); }
}  // namespace

TMovComRep::TMovComRep(QWidget* dono) : TForm(dono) {
  qFor = NovaConsultaRep(this, "qFor", kSqlFornecedoresRep);
  qMer = NovaConsultaRep(this, "qMer", kSqlCompradosRep);
  qMerFor = NovaConsultaRep(this, "qMerFor", kSqlVinculadosRep);
  qCom = NovaConsultaRep(this, "qCom", kSqlComprasProdutoRep);
  tMer = new TabelaMemoria(this);
  tMer->setObjectName(QStringLiteral("tMer"));
  tMer->setTag(1);
  DeclararLista();
  dsFor = NovaFonteRep(this, "dsFor", qFor);
  dsMer = NovaFonteRep(this, "dsMer", tMer);
  dsCom = NovaFonteRep(this, "dsCom", qCom);
  AplicarTitulos();

  Ui::TMovComRep ui;
  ui.setupUi(this);
  eCodRep = ui.eCodRep, eDat = ui.eDat, lRep = ui.lRep, lFor = ui.lFor, lValCusOri = ui.lValCusOri;
  cbFilMer = ui.cbFilMer;
  bCon = ui.bCon, bInsFor = ui.bInsFor, bExcFor = ui.bExcFor, bInsMer = ui.bInsMer, bExcMer = ui.bExcMer;
  bImp = ui.bImp, bCfg = ui.bCfg;
  gFor = ui.gFor, gMer = ui.gMer, gCom = ui.gCom;
  lFor->setVisible(false);
  gMer->Modelo()->CorDaLinha = [this](int recNo) { return CorDoProduto(recNo); };

  qFor->AfterScroll = [this](TDataSet&) { FornecedorMudou(); };
  tMer->AfterScroll = [this](TDataSet&) {
    if (!listando_) MostrarCompras();
  };
  tMer->OnCalcFields = [](TDataSet& ds) {
    const Decimal custo = ds.FieldByName(QStringLiteral("ValCus"))->AsCurrency();
    TField* lucro = ds.FieldByName(QStringLiteral("PorLucRea"));
    if (custo > Decimal())
      lucro->SetAsCurrency((ds.FieldByName(QStringLiteral("ValVen"))->AsCurrency() - custo) / custo * Decimal(100));
    else
      lucro->Clear();
  };
  tMer->BeforePost = [this](TDataSet&) { ValidarCusto(); };

  connect(eCodRep, &QLineEdit::textChanged, this, [this] { eCodRepChange(); });
  connect(bCon, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(cbFilMer, &QCheckBox::toggled, this, [this] { cbFilMerClick(); });
  connect(bInsFor, &QPushButton::clicked, this, [this] { bInsForClick(); });
  connect(bExcFor, &QPushButton::clicked, this, [this] { bExcForClick(); });
  connect(bInsMer, &QPushButton::clicked, this, [this] { bInsMerClick(); });
  connect(bExcMer, &QPushButton::clicked, this, [this] { bExcMerClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(bCfg, &QPushButton::clicked, this, [this] { bCfgClick(); });
  PrepararFormulario(*this);
  tMer->Open();
}

TMovComRep::~TMovComRep() = default;

void TMovComRep::DeclararLista() {
  struct CampoLista {
    const char* nome;
    TFieldType tipo;
    int tamanho;
    const char* titulo;
    int largura;
    bool visivel;
  };
  const int tamanhoNome = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  const CampoLista campos[] = {
      {"cod", TFieldType::ftInteger, 0, "Código", 0, false},
      {"CodBar", TFieldType::ftString, 60, "Referência", 13, true},
      {"mer", TFieldType::ftString, tamanhoNome > 0 ? tamanhoNome : 60, "Produto", 40, true},
      {"Uni", TFieldType::ftString, 10, "Uni", 4, true},
      {"EstEst", TFieldType::ftNumeric, 0, "Estoque", 10, true},
      {"ValVen", TFieldType::ftNumeric, 0, "Vlr Venda", 10, true},
      {"ValCus", TFieldType::ftNumeric, 0, "Vlr Custo", 10, true},
      {"ValCusOri", TFieldType::ftNumeric, 0, "Vlr Custo Anterior", 10, false},
      {"MarLuc", TFieldType::ftNumeric, 0, "Margem", 10, true},
  };
  for (const CampoLista& c : campos) {
    TField* f = tMer->AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->DisplayWidth = c.largura;
    f->Visible = c.visivel;
    if (c.tipo == TFieldType::ftNumeric) f->DisplayFormat = QStringLiteral("0.00");
  }
  TField* lucro = tMer->AdicionarCampoCalculado(QStringLiteral("PorLucRea"), TFieldType::ftNumeric);
  lucro->DisplayLabel = QStringLiteral("% Lucro Real");
  lucro->DisplayWidth = 10;
  lucro->DisplayFormat = QStringLiteral("0.00");
  tMer->SetIndexFieldNames(QStringLiteral("mer"));
}

void TMovComRep::AplicarTitulos() {
  ExibirColunas(*qFor, {{QStringLiteral("cod"), QStringLiteral("Código"), 6},
                        {QStringLiteral("fan"), QStringLiteral("Fantasia"), 25}});
  ExibirColunas(*qCom, {{QStringLiteral("fan"), QStringLiteral("Fornecedor"), 60},
                        {QStringLiteral("dat"), QStringLiteral("Data"), 10},
                        {QStringLiteral("qua"), QStringLiteral("Qtde Compra"), 10, QStringLiteral("0.00")},
                        {QStringLiteral("val"), QStringLiteral("Vlr Compra"), 10, QStringLiteral("0.00")}});
}

void TMovComRep::eCodRepChange() {
  const QString texto = eCodRep->text().trimmed();
  if (texto.isEmpty()) {
    lRep->clear();
    return;
  }
  bool numero = false;
  const int cod = texto.toInt(&numero);
  Consulta q;
  q.SQL << QStringLiteral("select rep from represen where cod = :cod");
  q.SetParam(QStringLiteral("cod"), numero ? cod : -1);
  q.Open();
  lRep->setText(q.IsEmpty() ? QStringLiteral("não encontrado") : q.FieldByName(QStringLiteral("rep"))->AsString().trimmed());
}

// A blank or impossible date counts from the first day the program knows.
QDate TMovComRep::DataInicial() const {
  const QDate d = QDate::fromString(eDat->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate(1990, 1, 1);
}

void TMovComRep::Consultar() {
  bool numero = false;
  codRep_ = eCodRep->text().trimmed().toInt(&numero);
  if (!numero) codRep_ = 0;
  listando_ = true;
  qFor->Close();
  qFor->SetParam(QStringLiteral("CodRep"), codRep_);
  qFor->Open();
  listando_ = false;
  consultado_ = true;
  FornecedorMudou();
  ListarMercadoria(0);
  CarregarLayouts();
  cbFilMer->setEnabled(true);
}

int TMovComRep::FornecedorAtual() const {
  if (!qFor->Active() || qFor->IsEmpty()) return 0;
  return qFor->FieldByName(QStringLiteral("cod"))->AsInteger();
}

// The supplier grid is read without moving it, so its position stays.
QList<int> TMovComRep::FornecedoresDaLista(bool& vazio) const {
  QList<int> codigos;
  vazio = !qFor->Active() || qFor->IsEmpty();
  if (vazio) return codigos;
  if (cbFilMer->isChecked()) return {FornecedorAtual()};
  const TField* cod = qFor->FieldByName(QStringLiteral("cod"));
  for (int n = 1; n <= qFor->RecordCount(); ++n) codigos << qFor->ValorNaLinha(n, cod).toInt();
  return codigos;
}

void TMovComRep::ListarMercadoria(int codFor) {
  QList<int> fornecedores{codFor};
  if (codFor == 0) {
    bool vazio = false;
    fornecedores = FornecedoresDaLista(vazio);
    if (vazio) {
      ExibirMensagem(QStringLiteral("Representante sem fornecedor"),
                     QStringLiteral("Informe com quais fornecedores esse representante trabalha."), 1, 1);
      return;
    }
  }
  const QString lista = VetorPg(fornecedores);
  listando_ = true;
  tMer->DisableControls();
  ProtegerLista(false);
  tMer->Esvaziar();
  for (Consulta* q : {qMer, qMerFor}) {
    q->Close();
    if (q == qMer) q->SetParam(QStringLiteral("Dat"), DataInicial());
    q->SetParam(QStringLiteral("Fornecedores"), lista);
    q->Open();
    AcrescentarProdutos(*q);
    q->Close();
  }
  tMer->First();
  ProtegerLista(true);
  tMer->EnableControls();
  listando_ = false;
  MostrarCompras();
}

// Once loaded, only the cost is corrected in the list.
void TMovComRep::ProtegerLista(bool protegida) {
  for (const auto& f : tMer->Fields()) f->ReadOnly = protegida && f->FieldName() != QLatin1String("ValCus");
}

// Each product once: the first row met (the newest purchase) stands.
void TMovComRep::AcrescentarProdutos(Consulta& q) {
  for (q.First(); !q.Eof(); q.Next()) {
    const int cod = q.FieldByName(QStringLiteral("codmer"))->AsInteger();
    if (tMer->Locate(QStringLiteral("cod"), cod)) continue;
    tMer->Append();
    tMer->FieldByName(QStringLiteral("cod"))->SetAsInteger(cod);
    for (const char* c : {"CodBar", "mer", "Uni"})
      tMer->FieldByName(QLatin1String(c))->SetAsString(q.FieldByName(QLatin1String(c))->AsString().trimmed());
    for (const char* c : {"EstEst", "ValVen", "ValCus", "MarLuc"})
      tMer->FieldByName(QLatin1String(c))->SetValue(q.FieldByName(QLatin1String(c))->Value());
    tMer->FieldByName(QStringLiteral("ValCusOri"))->SetValue(q.FieldByName(QStringLiteral("ValCus"))->Value());
    tMer->Post();
  }
}

void TMovComRep::MostrarCompras() {
  const bool vazio = tMer->IsEmpty();
  lValCusOri->setText(vazio ? QString() : tMer->FieldByName(QStringLiteral("ValCusOri"))->DisplayText());
  qCom->Close();
  qCom->SetParam(QStringLiteral("Dat"), DataInicial());
  qCom->SetParam(QStringLiteral("codmer"), vazio ? -1 : tMer->FieldByName(QStringLiteral("cod"))->AsInteger());
  qCom->Open();
}

void TMovComRep::FornecedorMudou() {
  lFor->setText(FornecedorAtual() ? qFor->FieldByName(QStringLiteral("fan"))->AsString().trimmed() : QString());
  if (!listando_ && cbFilMer->isChecked() && consultado_) ListarMercadoria(0);
}

void TMovComRep::cbFilMerClick() {
  lFor->setVisible(cbFilMer->isChecked());
  if (consultado_) ListarMercadoria(0);
}

void TMovComRep::bInsForClick() {
  if (!consultado_) {
    ExibirMensagem(QStringLiteral("Não pode inserir"), QStringLiteral("Consulte um representante"), 1, 1);
    return;
  }
  // The suppliers' lookup answers into a code field named after them.
  QLineEdit campo(this);
  campo.setObjectName(QStringLiteral("eCodFor"));
  campo.hide();
  AbrirAuxiliarCampo(&campo);
  bool numero = false;
  const int codFor = campo.text().trimmed().toInt(&numero);
  if (!numero || codFor <= 0) return;
  Conexao->ExecSQL(QStringLiteral("update forneced set codrep = $1 where cod = $2"), {codRep_, codFor});
  Consultar();
}

void TMovComRep::bExcForClick() {
  if (!consultado_) {
    ExibirMensagem(QStringLiteral("Não pode excluir"), QStringLiteral("Consulte um representante"), 1, 1);
    return;
  }
  const int codFor = FornecedorAtual();
  if (codFor == 0) return;
  Conexao->ExecSQL(QStringLiteral("update forneced set codrep = null where cod = $1"), {codFor});
  Consultar();
}

void TMovComRep::bInsMerClick() {
  if (!cbFilMer->isChecked()) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Filtre por Fornecedor"), 1, 1);
    return;
  }
  const int codFor = FornecedorAtual();
  if (codFor == 0) return;
  // The products' lookup answers with a reference: the link goes to the
  // reference's first product.
  QLineEdit campo(this);
  campo.setObjectName(QStringLiteral("eCodMer"));
  MarcarCaixaDeReferencia(&campo);
  campo.hide();
  AbrirAuxiliarCampo(&campo);
  const QString referencia = campo.text().trimmed();
  if (referencia.isEmpty()) return;
  Consulta q;
  q.SQL << QStringLiteral("select cod from mercador where trim(codbar) = :ref order by cod limit 1");
  q.SetParam(QStringLiteral("ref"), referencia);
  q.Open();
  if (q.IsEmpty()) return;
  const int codMer = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  Conexao->ExecSQL(QStringLiteral("insert into merfor (codmer, codfor) select $1, $2 where not exists "
                                  "(select 1 from merfor where codmer = $1 and codfor = $2)"),
                   {codMer, codFor});
  ListarMercadoria(0);
  tMer->Locate(QStringLiteral("cod"), codMer);
}

void TMovComRep::bExcMerClick() {
  if (!cbFilMer->isChecked()) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Filtre por Fornecedor"), 1, 1);
    return;
  }
  const int codFor = FornecedorAtual();
  if (codFor == 0 || tMer->IsEmpty()) return;
  Conexao->ExecSQL(QStringLiteral("delete from merfor where codmer = $1 and codfor = $2"),
                   {tMer->FieldByName(QStringLiteral("cod"))->AsInteger(), codFor});
  ListarMercadoria(0);
}

// A cost changed in the list goes to the product register at once.  It is
// compared with the cost the row held before this edit, so that a cost put
// back to its former value is written too.
void TMovComRep::ValidarCusto() {
  const TField* custo = tMer->FieldByName(QStringLiteral("ValCus"));
  Consulta atual;
  atual.SQL << QStringLiteral("select valcus from mercador where cod = :cod");
  atual.SetParam(QStringLiteral("cod"), tMer->FieldByName(QStringLiteral("cod"))->AsInteger());
  atual.Open();
  if (atual.IsEmpty()) {
    ExibirMensagem(QStringLiteral("Mercadoria nao encontrada"), QStringLiteral("Mercadoria nao encontrada"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (CustoExibidoRep(atual.FieldByName(QStringLiteral("valcus"))) == CustoExibidoRep(custo)) return;
  Conexao->ExecSQL(QStringLiteral("update mercador set valcus = $1 where cod = $2"),
                   {custo->AsCurrency().TextoSimples(), tMer->FieldByName(QStringLiteral("cod"))->AsInteger()});
}

// Red while the cost shown differs from the cost shown when the list was
// loaded.
QVariant TMovComRep::CorDoProduto(int recNo) const {
  if (tMer->TextoNaLinha(recNo, tMer->FieldByName(QStringLiteral("ValCus"))) ==
      tMer->TextoNaLinha(recNo, tMer->FieldByName(QStringLiteral("ValCusOri"))))
    return {};
  return QColor(Qt::red);
}

void TMovComRep::CarregarLayouts() {
  CarregarLayoutGradeArquivo(*gMer, kLayoutProdutosRep);
  CarregarLayoutGradeArquivo(*gCom, kLayoutComprasRep);
}

void TMovComRep::SalvarLayouts() {
  if (!consultado_) return;
  for (const auto& [grade, arquivo] : {std::pair{gMer, kLayoutProdutosRep}, std::pair{gCom, kLayoutComprasRep}}) {
    try {
      SalvarLayoutGradeArquivo(*grade, arquivo);
    } catch (const EArquivo& e) {
      ExibirMensagem(QStringLiteral("Não foi possível gravar"), e.Mensagem() + QStringLiteral("||") + e.Arquivo(), 1, 1);
    }
  }
}

void TMovComRep::closeEvent(QCloseEvent* e) {
  if (imprimindo_) {
    // The print owns the lists until it ends.
    cancelar_ = true;
    e->ignore();
    return;
  }
  SalvarLayouts();
  TForm::closeEvent(e);
}
