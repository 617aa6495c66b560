#include "masterdata/parties/cadfor.h"

#include <QAction>
#include <QDate>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/relogio.h"
#include "foundation/db/dataset.h"
#include "foundation/documentos/cpfcnpj.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formatar.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "masterdata/parties/conferencias_parceiros.h"
#include "masterdata/parties/copia_fornecedor.h"
#include "masterdata/parties/ficha_cadastro.h"
#include "masterdata/parties/regras_parceiros.h"
#include "ui_cadfor.h"

namespace {
int CodigoAtualFornecedor(const Tabela& p) {
  const TField* cod = p.FindField(QStringLiteral("cod"));
  return cod && !cod->IsNull() ? cod->AsInteger() : -1;
}
}  // namespace

tcadFor::tcadFor(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("forneced"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadFor ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eRaz = ui.eRaz; eFan = ui.eFan; eRua = ui.eRua; eBai = ui.eBai; eCodCid = ui.eCodCid;
  eCep = ui.eCep; eFon = ui.eFon; eFax = ui.eFax; eCgc = ui.eCgc; eIns = ui.eIns; eCodRep = ui.eCodRep;
  eDatCad = ui.eDatCad; eDes1 = ui.eDes1; eDes2 = ui.eDes2; eDes3 = ui.eDes3; eDes4 = ui.eDes4;
  eCid = ui.eCid; eUf = ui.eUf; DBGrid1 = ui.DBGrid1;
  ALTERAR1 = ui.ALTERAR1; CadastrarcomoCliente1 = ui.CadastrarcomoCliente1; Ficha1 = ui.Ficha1; Fechar1 = ui.Fechar1;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  AoClicar(ALTERAR1, [this] { nav->Edit(); });
  AoClicar(CadastrarcomoCliente1, [this] { CadastrarcomoCliente1Click(); });
  AoClicar(Fechar1, [this] { Close(); });
  AoClicar(Ficha1, [this] { Ficha1Click(); });
  p->OnNewRecord = [this](TDataSet&) { p->FieldByName(QStringLiteral("DatCad"))->SetAsDate(Relogio::Hoje()); };
  p->BeforePost = [this](TDataSet& ds) { AntesDeGravar(ds); };
  p->AfterScroll = [this](TDataSet&) { MostrarCidade(); };
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };
  connect(eRaz, &TDBEdit::editingFinished, this, [this] {
    if (p->State() == TDataSetState::dsInsert && Texto(QStringLiteral("Fan")).isEmpty())
      p->FieldByName(QStringLiteral("Fan"))->SetAsString(Texto(QStringLiteral("Raz")));
  });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  Pastas = MontarPastasParceiro(*this, *dsp, *pDad, Exibir1);
  PrepararFormulario(*this);
  LigarCampos();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  OrdenarTabulacaoPastas(*this, Pastas);   // by position, as the panels are read
  MostrarCidade();
  Timer1Timer();
  Timer1->start();
}

void tcadFor::LigarCampos() {
  p->FieldByName(QStringLiteral("cod"))->DisplayFormat = QStringLiteral("000");
  if (TField* cep = p->FindField(QStringLiteral("Cep"))) cep->EditMask = QLatin1String(kMascaraCep);
  for (const char* nome : {"Des1", "Des2", "Des3", "Des4"})
    p->FieldByName(QString::fromLatin1(nome))->OnChange = [this](TField&) { CalcularDescontoPadrao(); };
  p->FieldByName(QStringLiteral("CodCid"))->OnChange = [this](TField&) { MostrarCidade(); };
}

QString tcadFor::Texto(const QString& campo) const {
  const TField* f = p->FindField(campo);
  return f ? f->AsString().trimmed() : QString();
}

void tcadFor::Timer1Timer() {
  const bool navegando = p->State() == TDataSetState::dsBrowse;
  ALTERAR1->setEnabled(navegando);
  ALTERAR1->setShortcut(navegando ? QKeySequence(Qt::CTRL | Qt::Key_Return) : QKeySequence());
}

void tcadFor::CalcularDescontoPadrao() {
  auto d = [this](const char* nome) { return p->FieldByName(QString::fromLatin1(nome))->AsCurrency(); };
  p->FieldByName(QStringLiteral("DesPad"))->SetAsCurrency(DescontoCascata(d("Des1"), d("Des2"), d("Des3"), d("Des4")));
}

void tcadFor::AntesDeGravar(TDataSet& ds) {
  if (ds.State() == TDataSetState::dsInsert && Texto(QStringLiteral("Fan")).isEmpty())
    p->FieldByName(QStringLiteral("Fan"))->SetAsString(Texto(QStringLiteral("Raz")));
  UfDaCidadeDigitada(*p->FieldByName(QStringLiteral("CodCid")), eCodCid);
  TField* cgc = p->FieldByName(QStringLiteral("Cgc"));
  if (!ValidarCpfCnpj(cgc->AsString().trimmed())) {
    ExibirMensagem(QStringLiteral("CNPJ/CPF Incorreto"), QStringLiteral("Favor redigitá-lo"), 1, 1);
    if (eCgc->isVisible()) eCgc->setFocus();
    AbortarParceiro();
  }
  const QString formatado = FormatarCpfCnpj(cgc->AsString().trimmed());
  if (formatado != cgc->AsString().trimmed()) cgc->SetAsString(formatado);
  const int atual = CodigoAtualFornecedor(*p);
  if (!formatado.isEmpty() && !formatado.contains(QLatin1String("00000000"))) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, trim(raz), trim(fan) from forneced where cgc = $1 and cod <> $2 order by cod limit 1"),
        {formatado, atual});
    if (r.Linhas() > 0) {
      ExibirMensagem(QStringLiteral("CNPJ/CPF já existe"),
                     QStringLiteral("Código:   ") + TextoEm(r, 0, 0) + QStringLiteral("|Raz Soc:  ") + TextoEm(r, 0, 1) +
                         QStringLiteral("|Fantasia: ") + TextoEm(r, 0, 2),
                     1, 1);
      if (eCgc->isVisible()) eCgc->setFocus();
      AbortarParceiro();
    }
  }
  if (formatado.isEmpty()) {
    const QString mesmoNome = CodigoDeMesmoNome(TabelaParceiro::Fornecedor, Texto(QStringLiteral("Raz")), atual);
    if (!mesmoNome.isEmpty()) {
      ExibirMensagem(QStringLiteral("Nome já existe"),
                     QStringLiteral("O fornecedor ") + mesmoNome +
                         QStringLiteral(" possui o mesmo nome desse novo cliente, favor confirmar, caso queira confirmar "
                                        "assim mesmo favor preencher o CPF/CNPJ"),
                     1, 1);
      AbortarParceiro();
    }
  }
}

void tcadFor::CadastrarcomoCliente1Click() {
  if (p->Editando()) p->Post();
  if (p->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Cadastrar Fornecedor como Cliente"),
                     QStringLiteral("Confirma cadastrar o fornecedor |") + Texto(QStringLiteral("Fan")) +
                         QStringLiteral("|como cliente?"),
                     2, 2) != 1)
    return;
  const QString cgc = Texto(QStringLiteral("Cgc"));
  if (!cgc.isEmpty() && cgc != QLatin1String("000.000.000-00") && cgc != QLatin1String("00.000.000/0000-00") &&
      ExecutarMeu(QStringLiteral("select 1 from cliente where cgc = $1 limit 1"), {cgc}).Linhas() > 0) {
    ExibirMensagem(QStringLiteral("CNPJ/CPF já cadastro em Clientes"),
                   QStringLiteral("Não foi possível cadastrar o fornecedor como cliente, pois já existe um cadastro de "
                                  "cliente com o mesmo CNPJ/CPF"),
                   1, 1);
    return;
  }
  if (!CodigoDeMesmoNome(TabelaParceiro::Cliente, Texto(QStringLiteral("Raz")), -1).isEmpty() &&
      ExibirMensagem(QStringLiteral("Razão Social já cadastrada em Clientes"), QStringLiteral("Deseja cadastrar novamente?"), 2,
                     2) != 1)
    return;
  CopiarFornecedorParaCliente(p->FieldByName(QStringLiteral("cod"))->AsInteger());
  ExibirMensagem(QStringLiteral("Cliente cadastrado"), QStringLiteral("O fornecedor foi cadastrado como cliente"), 4, 1);
}

void tcadFor::MostrarCidade() {
  eCid->clear();
  eUf->clear();
  const TField* cid = p->Active() ? p->FindField(QStringLiteral("CodCid")) : nullptr;
  if (!cid || cid->IsNull()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(cid), trim(uf) from cidade where cod = $1"), {cid->AsInteger()});
  if (r.Linhas() == 0) return;
  eCid->setText(TextoEm(r, 0, 0));
  eUf->setText(TextoEm(r, 0, 1));
}

// The menu timer rests while the sheet is built and shown.
void tcadFor::Ficha1Click() {
  Timer1->stop();
  try {
    ImprimirFichaCadastro(QStringLiteral("\\ini\\FicFor.ini"), *p);
  } catch (...) {
    Timer1->start();
    throw;
  }
  Timer1->start();
}
