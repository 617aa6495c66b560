#include "realestate/registers/cadcli.h"

#include <QLineEdit>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "realestate/registers/colunas_lista.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_cadcli.h"

namespace {

// A contract's kind as the lists name it; a contract whose property was
// ceded by a later cession of rights says so after its kind.
const char* const kSqlContratosCliente =
    "select c.cod, c.tipcon,\n"
    "  case c.tipcon when 0 then 'Proposta' when 1 then 'Venda' when 2 then 'Distrato'\n"
    "    when 3 then 'Transferência' when 4 then 'Locação' when 5 then 'Cessão Direito'\n"
    "    when 11 then 'Venda a Vulso' when 41 then 'Adita. Locação' else '' end ||\n"
    "  case when c.tipcon <> 5 and exists (select 1 from contrato s where s.codimo = c.codimo\n"
    "    and s.tipcon = 5 and s.cod > c.cod) then ' - Com Cessão' else '' end as tit,\n"
    "  c.codimo, i.desimo, i.porcom,\n"
    "  case when coalesce(c.ativo, 0) = 1 then 'Sim' else 'Não' end as sitativo,\n"
    "  coalesce(c.blo, 0) as blo,\n"
    "  case when coalesce(c.blo, 0) = 1 then 'Sim' else 'Não' end as sitblo, c.desblo\n"
    "from concli cc\n"
    "join contrato c on c.cod = cc.codcon\n"
    "left join imovel i on i.cod = c.codimo\n"
    "where cc.codcli = :cliente\n"
    "order by c.cod";

}  // namespace

tcadCli::tcadCli(QWidget* dono) : TForm(dono) {
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("cliente"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  dsp->AutoEdit = false;   // edited in the general customer register
  qCliImo = new Consulta(this);
  qCliImo->setObjectName(QStringLiteral("qCliImo"));
  qCliImo->setTag(1);   // opened for the customer shown
  qCliImo->SQL << QString::fromUtf8(kSqlContratosCliente);
  qCliImo->AfterOpen = [](TDataSet& ds) {
    MostrarColunasLista(ds, {{"cod", "Contrato"},
                             {"tit", "Tipo"},
                             {"codimo", "Imóvel"},
                             {"desimo", "Descrição do Imóvel"},
                             {"sitativo", "Ativo"},
                             {"sitblo", "Bloqueado"},
                             {"desblo", "Motivo do Bloqueio"}});
  };
  dsCliImo = new TDataSource(this);
  dsCliImo->setObjectName(QStringLiteral("dsCliImo"));
  dsCliImo->SetDataSet(qCliImo);
  dsCliImo->AutoEdit = false;

  Ui::tcadCli ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli;
  eRaz = ui.eRaz, eFan = ui.eFan, eCgc = ui.eCgc;
  gCliImo = ui.gCliImo;
  bDespesas = ui.bDespesas, bImprimirBoletos = ui.bImprimirBoletos;
  for (TDBEdit* e : {eRaz, eFan, eCgc}) e->SetReadOnly(true);

  p->AfterScroll = [this](TDataSet&) { MostrarCliente(); };
  qCliImo->AfterScroll = [this](TDataSet&) { HabilitarComandos(); };
  connect(eCodCli, &QLineEdit::textEdited, this, [this] { digitado_ = true; });
  connect(eCodCli, &QLineEdit::editingFinished, this, [this] { CodigoDigitado(); });
  DeixarTeclaAoControle(eCodCli, Qt::Key_Return);
  // The code the lookup (F3) writes into the edit is taken at once.
  connect(eCodCli, &QLineEdit::textChanged, this, [this] {
    if (!mostrando_ && !digitado_) CodigoDigitado();
  });
  OnShow = [this](TForm&) {
    if (vAbrCodCli != 0) PosicionarCliente(vAbrCodCli);
  };

  PrepararFormulario(*this);
  // After the set-up: the standard register menus are not this form's.
  CriarMenuContrato();
  LigarFinanceiro();
  MostrarCliente();
}

int tcadCli::CodigoCliente() const {
  if (!p->Active() || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

bool tcadCli::PosicionarCliente(int cod) {
  if (cod <= 0) return false;
  if (!p->Active()) p->Open();
  if (CodigoCliente() == cod) {
    MostrarCliente();   // the same customer: his contracts read again
    return true;
  }
  return p->Locate(QStringLiteral("cod"), cod);   // the scroll shows him
}

void tcadCli::MostrarCliente() {
  mostrando_ = true;
  const int cod = CodigoCliente();
  eCodCli->setText(cod > 0 ? QString::number(cod) : QString());
  mostrando_ = false;
  digitado_ = false;
  AtualizarContratos();
}

// A code typed (or chosen in the lookup): that customer, or a message and
// the code of the one still shown.
void tcadCli::CodigoDigitado() {
  digitado_ = false;
  const QString texto = eCodCli->text().trimmed();
  const int cod = texto.toInt();
  if (texto.isEmpty() || cod == CodigoCliente()) {
    MostrarCliente();
    return;
  }
  if (!PosicionarCliente(cod)) {
    ExibirMensagem(QStringLiteral("Cliente não encontrado"),
                   QStringLiteral("Não existe cliente com o código ") + texto + u'.', 3, 1);
    MostrarCliente();
  }
}

void tcadCli::AtualizarContratos() {
  const int atual = ContratoSelecionado();
  qCliImo->Close();
  qCliImo->SetParam(QStringLiteral("cliente"), CodigoCliente());
  qCliImo->SetConnection(Conexao);
  qCliImo->Open();
  if (atual > 0) qCliImo->Locate(QStringLiteral("cod"), atual);
  HabilitarComandos();
}

int tcadCli::ContratoSelecionado() const {
  if (!qCliImo->Active() || qCliImo->IsEmpty()) return 0;
  return qCliImo->FieldByName(QStringLiteral("cod"))->AsInteger();
}

int tcadCli::ImovelSelecionado() const {
  if (!qCliImo->Active() || qCliImo->IsEmpty()) return 0;
  return qCliImo->FieldByName(QStringLiteral("codimo"))->AsInteger();
}
