#include "finance/payables/cadcheemi.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

#include "business/colunas_grade.h"
#include "business/sql_meu.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "ui_cadcheemi.h"

namespace {

// The cheque with its account's number and bank, in the grid's order; the
// looked-up columns are never written back.
const char* const kSqlCadCheEmi =
    "select chemi.codcc, cc.cc, banco.ban as banco, chemi.ch, chemi.nom, chemi.vlr, chemi.datemi, chemi.datpre, chemi.his, "
    "chemi.con, chemi.datcon, cc.codban, chemi.datlan from chemi left join cc on cc.cod = chemi.codcc "
    "left join banco on banco.cod = cc.codban order by chemi.codcc, chemi.ch";

const char* const kSqlHistoricoCheEmi =
    "select forneced.fan, vendedor.ven, parpag.codpag, parpag.vlrpag, parpag.vlrdif, parpag.datpag, pagar.TipCodMov, "
    "case when pagar.tipcodmov = 3 then vendedor.ven else forneced.fan end as nom, "
    "coalesce(parpag.vlrpag, 0) + coalesce(parpag.vlrdif, 0) as vlrliq from ChxPag "
    "left join parpag on parpag.cod = chxpag.codParPag left join pagar on pagar.cod = parpag.codpag "
    "left join forneced on forneced.cod = pagar.codfor left join vendedor on vendedor.cod = pagar.codfor "
    "where chXpag.codcc = :codcc and trim(chxpag.ch) = :ch order by parpag.codpag";

struct TituloCheEmi {
  const char* campo;
  const char* titulo;
};
const TituloCheEmi kTitulosCheEmi[] = {
    {"codcc", "Cód. CC"}, {"cc", "Conta"},       {"banco", "Banco"},         {"ch", "Cheque"},     {"nom", "Nominal"},
    {"vlr", "Valor"},     {"datemi", "Emissão"}, {"datpre", "Pré-Datado"},   {"his", "Histórico"}, {"con", "Conciliado"},
    {"datcon", "Data Conciliação"}, {"codban", "Cód. Banco"}, {"datlan", "Lançamento"},
};

}  // namespace

tCadCheEmi::tCadCheEmi(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Consulta(this);
  p->setObjectName(QStringLiteral("p"));
  p->SQL = QStringList{QString::fromLatin1(kSqlCadCheEmi)};
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  qHis = new Consulta(this);
  qHis->setObjectName(QStringLiteral("qHis"));
  qHis->SQL = QStringList{QString::fromLatin1(kSqlHistoricoCheEmi)};
  dsHis = new TDataSource(this);
  dsHis->SetDataSet(qHis);

  Ui::tCadCheEmi ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  DBGrid1 = ui.DBGrid1;
  gHis = ui.gHis;
  eFilCodCC = ui.eFilCodCC;
  eFilcc = ui.eFilcc;
  eFilbanc = ui.eFilbanc;
  cbCon = ui.cbCon;
  bApl = ui.bApl;
  cbHisChe = ui.cbHisChe;
  ContasaPagar1 = ui.ContasaPagar1;
  cbCon->SetItems({QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Todos")});
  cbCon->SetColumns(3);
  gHis->SetDataSource(dsHis);
  // The history is a short list under the register: its grid keeps to a
  // height that leaves the register room on a small screen.
  gHis->setMaximumHeight(150);
  // The payables forms open from here only in a build that has them.
  ContasaPagar1->setVisible(FormularioRegistrado(QStringLiteral("TCadPag")) && FormularioRegistrado(QStringLiteral("TRelPagar")));
  AoClicar(ContasaPagar1, [this] { AbrirContasPagar(); });
  AoClicar(Lista1, [this] {
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, pDad);
  });

  p->BeforeInsert = [this](TDataSet&) { InserirPeloDialogo(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeAlterar(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { LiberarCamposVinculados(); };
  p->AfterCancel = [this](TDataSet&) { LiberarCamposVinculados(); };
  p->BeforeDelete = [this](TDataSet&) { AntesDeExcluir(); };
  p->AfterScroll = [this](TDataSet&) { AtualizarHistorico(); };
  connect(cbHisChe, &QCheckBox::toggled, this, [this] { AtualizarHistorico(); });
  connect(bApl, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(eFilCodCC, &QLineEdit::textChanged, this, [this] { MostrarContaFiltro(); });
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { MoveuColuna = true; });

  PrepararFormulario(*this);
  p->Open();
  for (const TituloCheEmi& t : kTitulosCheEmi) p->FieldByName(QLatin1String(t.campo))->DisplayLabel = QString::fromUtf8(t.titulo);
  for (const char* n : {"cc", "banco", "codban", "con", "datcon"}) p->FieldByName(QLatin1String(n))->ReadOnly = true;
  p->FieldByName(QStringLiteral("vlr"))->DisplayFormat = QStringLiteral("0.00");
  DBGrid1->setMinimumSize(800, 300);
  AlternarExibicaoLista(true, Lista1, DBGrid1, pDad);
  Aplicar();
  LerColunasGrade(this, DBGrid1);
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (MoveuColuna) GravarColunasGrade(this, DBGrid1);
    SalvarEstadoFormulario(f, acao);
  };
}

// "Sim" the reconciled cheques, "Não" the others (those being paid left
// out), "Todos" every one; without a choice, all but those being paid.
void tCadCheEmi::Aplicar() {
  QStringList partes;
  bool ok = false;
  const int conta = eFilCodCC->text().trimmed().toInt(&ok);
  if (ok) partes << QStringLiteral("codcc = %1").arg(conta);
  switch (cbCon->ItemIndex()) {
    case 0:
      partes << QStringLiteral("con = 1");
      break;
    case 1:
      partes << QStringLiteral("(con = 0 or con is null)");
      break;
    case 2:
      break;
    default:
      partes << QStringLiteral("(con <> -1 or con is null)");
  }
  p->SetFilter(partes.join(QStringLiteral(" and ")));
  p->SetFiltered(!partes.isEmpty());
  AtualizarHistorico();
}

void tCadCheEmi::MostrarContaFiltro() {
  bool ok = false;
  const int conta = eFilCodCC->text().trimmed().toInt(&ok);
  const ResultadoPg r = ok ? ExecutarMeu(QStringLiteral("select trim(c.cc), trim(b.ban) from cc c left join banco b on b.cod = c.codban "
                                                        "where c.cod = $1"),
                                         {conta})
                           : ResultadoPg();
  eFilcc->setText(ok && r.Linhas() ? TextoEm(r, 0, 0) : QString());
  eFilbanc->setText(ok && r.Linhas() ? TextoEm(r, 0, 1) : QString());
}

// The instalments the current cheque paid, only while asked for.
void tCadCheEmi::AtualizarHistorico() {
  qHis->Close();
  if (!cbHisChe->isChecked() || !p->Active() || p->IsEmpty()) return;
  qHis->SetParam(QStringLiteral("codcc"), p->FieldByName(QStringLiteral("codcc"))->AsInteger());
  qHis->SetParam(QStringLiteral("ch"), p->FieldByName(QStringLiteral("ch"))->AsString().trimmed());
  qHis->Open();
  const auto titulo = [this](const char* campo, const QString& t, bool visivel = true) {
    TField* f = qHis->FieldByName(QLatin1String(campo));
    f->DisplayLabel = t;
    f->Visible = visivel;
  };
  for (const char* oculto : {"fan", "ven", "vlrpag", "vlrdif", "tipcodmov"}) titulo(oculto, QString(), false);
  titulo("codpag", QStringLiteral("Pagar"));
  titulo("datpag", QStringLiteral("Pagamento"));
  const bool vendedor = !qHis->IsEmpty() && qHis->FieldByName(QStringLiteral("tipcodmov"))->AsInteger() == 3;
  titulo("nom", vendedor ? QStringLiteral("Vendedor") : QStringLiteral("Fornecedor"));
  titulo("vlrliq", QStringLiteral("Vlr Líquido"));
  qHis->FieldByName(QStringLiteral("codpag"))->DisplayFormat = QStringLiteral("000");
  qHis->FieldByName(QStringLiteral("datpag"))->DisplayFormat = QStringLiteral("dd/mm/yy");
  qHis->FieldByName(QStringLiteral("vlrliq"))->DisplayFormat = QStringLiteral("0.00");
}

bool tCadCheEmi::Vinculado() const {
  return ExecutarMeu(QStringLiteral("select 1 from chxpag where codcc = $1 and trim(ch) = $2"),
                     {p->FieldByName(QStringLiteral("codcc"))->AsInteger(), p->FieldByName(QStringLiteral("ch"))->AsString().trimmed()})
             .Linhas() > 0;
}

void tCadCheEmi::AntesDeAlterar() {
  if (p->FieldByName(QStringLiteral("con"))->AsInteger() > 0) {
    ExibirMensagem(QStringLiteral("Alteração cancelada"),
                   QStringLiteral("O cheque já foi conciliado em ") + p->FieldByName(QStringLiteral("datcon"))->AsString(), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  const bool vinculado = Vinculado();
  for (const char* n : {"codcc", "ch", "vlr"}) p->FieldByName(QLatin1String(n))->ReadOnly = vinculado;
}

void tCadCheEmi::LiberarCamposVinculados() {
  for (const char* n : {"codcc", "ch", "vlr"}) p->FieldByName(QLatin1String(n))->ReadOnly = false;
}

void tCadCheEmi::AntesDeGravar() {
  const TField* conta = p->FieldByName(QStringLiteral("codcc"));
  if (!conta->IsNull() &&
      ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {conta->AsInteger()}).Linhas() > 0)
    return;
  ExibirMensagem(QStringLiteral("Conta Corrente Inválida"), QStringLiteral("Favor redigitar"), 4, 1);
  FocarControleEmBranco(findChild<QWidget*>(QStringLiteral("eCodCC")));
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tCadCheEmi::AntesDeExcluir() {
  bool recusada = false;
  if (p->FieldByName(QStringLiteral("con"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Exclusão cancelada"), QStringLiteral("O cheque já foi conciliado"), 4, 1);
    recusada = true;
  }
  if (Vinculado()) {
    ExibirMensagem(QStringLiteral("Exclusão cancelada"), QStringLiteral("O cheque está vinculado com uma conta."), 4, 1);
    recusada = true;
  }
  if (recusada) throw tMeuErro(QStringLiteral("SemMensagem"));
}

// New cheques are typed in the entry dialog; the register shows them after.
void tCadCheEmi::InserirPeloDialogo() {
  {
    std::unique_ptr<TForm> dialogo(CriarFormulario(QStringLiteral("tMovCheEmi")));
    if (dialogo) dialogo->ShowModal();
  }
  p->Refresh();
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tCadCheEmi::AbrirContasPagar() {
  if (!VerificarAcesso(QStringLiteral("cadpag"))) return;
  std::unique_ptr<TForm> lista(CriarFormulario(QStringLiteral("TRelPagar")));
  std::unique_ptr<TForm> cadastro(CriarFormulario(QStringLiteral("TCadPag")));
  if (!lista || !cadastro) return;
  if (qHis->Active() && !qHis->IsEmpty())
    cadastro->setProperty("AbrirNoCodigo", qHis->FieldByName(QStringLiteral("codpag"))->AsInteger());
  cadastro->ShowModal();
  cadastro.reset();
}
