#include "masterdata/parties/cadven.h"

#include <QAction>
#include <QLineEdit>

#include "business/etiquetas_mercadorias.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "masterdata/parties/regras_parceiros.h"
#include "ui_cadven.h"

namespace {
// The name of the row of a small table by its code; empty when none.
QString NomeVendedorRelacionado(const QString& sql, const TField* cod) {
  if (!cod || cod->IsNull()) return {};
  const ResultadoPg r = ExecutarMeu(sql, {cod->AsInteger()});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

// A number of labels: a whole number above zero.
bool QuantidadeEtiquetaValidaCadVen(const QString& texto) {
  bool ok = false;
  const int quantidade = texto.trimmed().toInt(&ok);
  return ok && quantidade > 0;
}
}  // namespace

tcadVen::tcadVen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("vendedor"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadVen ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eVen = ui.eVen; eRua = ui.eRua; eBai = ui.eBai; eCodCid = ui.eCodCid; eCep = ui.eCep;
  eFon = ui.eFon; eFax = ui.eFax; eCel = ui.eCel; eCgc = ui.eCgc; eIns = ui.eIns; eEmail = ui.eEmail;
  ePorCom = ui.ePorCom; eCodFor = ui.eCodFor; eCodUsu = ui.eCodUsu;
  eCid = ui.eCid; eUf = ui.eUf; eRaz = ui.eRaz; eUsu = ui.eUsu; DBGrid1 = ui.DBGrid1; Fechar1 = ui.Fechar1;
  EtiquetaProducao1 = ui.EtiquetaProducao1; pQuaEti = ui.pQuaEti; eQuaEti = ui.eQuaEti;

  AoClicar(Fechar1, [this] { Close(); });
  // The label belongs to the label form: without it there is no item.
  EtiquetaProducao1->setVisible(EtiquetasMercadoriasDisponiveis());
  AoClicar(EtiquetaProducao1, [this] { EtiquetaProducaoClick(); });
  LigarBotoesPainel(ui.bConQuaEti, ui.bCanQuaEti);
  // Deleted sellers count too: a code is never given twice.
  p->BeforePost = [this](TDataSet& ds) {
    if (ds.State() != TDataSetState::dsInsert) return;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from vendedor"));
    p->FieldByName(QStringLiteral("cod"))->SetAsInteger(ProximoCodigoVendedor(InteiroEm(r, 0, 0)));
  };
  p->AfterScroll = [this](TDataSet&) { MostrarDescricoes(); };
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  Pastas = MontarPastasParceiro(*this, *dsp, *pDad, Exibir1);
  PrepararFormulario(*this);
  LigarCampos();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  OrdenarTabulacaoPastas(*this, Pastas);   // by position, as the panels are read
  MostrarDescricoes();
}

void tcadVen::LigarCampos() {
  p->FieldByName(QStringLiteral("cod"))->DisplayFormat = QStringLiteral("00");
  for (const char* nome : {"CodCid", "CodFor", "codusu"})
    p->FieldByName(QString::fromLatin1(nome))->OnChange = [this](TField&) { MostrarDescricoes(); };
}

void tcadVen::MostrarDescricoes() {
  const bool ativo = p->Active();
  const TField* cid = ativo ? p->FindField(QStringLiteral("CodCid")) : nullptr;
  eCid->setText(NomeVendedorRelacionado(QStringLiteral("select trim(cid) from cidade where cod = $1"), cid));
  eUf->setText(NomeVendedorRelacionado(QStringLiteral("select trim(uf) from cidade where cod = $1"), cid));
  eRaz->setText(NomeVendedorRelacionado(QStringLiteral("select trim(raz) from forneced where cod = $1"),
                                        ativo ? p->FindField(QStringLiteral("CodFor")) : nullptr));
  eUsu->setText(NomeVendedorRelacionado(QStringLiteral("select trim(usu) from usuario where cod = $1"),
                                        ativo ? p->FindField(QStringLiteral("codusu")) : nullptr));
}

// The employee's production label: the quantity asked until it is a whole
// number above zero (or the panel is cancelled), then one ticked line of
// code, code, name and quantity for the label form.
void tcadVen::EtiquetaProducaoClick() {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  eQuaEti->setText(QStringLiteral("1"));
  for (;;) {
    eQuaEti->selectAll();
    eQuaEti->setFocus();
    if (ExibirPainelModal(pQuaEti, QStringLiteral("Etiqueta de Funcionário para Produção"), QStringLiteral("fQuaEti")) !=
        mrOk)
      return;
    if (QuantidadeEtiquetaValidaCadVen(eQuaEti->text())) break;
    ExibirMensagem(QStringLiteral("Não pode gerar etiqueta."), QStringLiteral("Quantidade de etiqueta está incorreta."),
                   1, 1);
  }
  const QString cod = p->FieldByName(QStringLiteral("cod"))->AsString().trimmed();
  const QStringList campos{cod, cod, p->FieldByName(QStringLiteral("ven"))->AsString().trimmed(),
                           eQuaEti->text().trimmed(), QString(), QString(), QString()};
  MostrarEtiquetasFuncionarios({campos.join(u'\t') + u'\t'});
}
