// The invoice form's side of PrepararComponente: its component, model,
// settings file, tax summary and variant, the note shown, and the NCM panel
// pLeiTra.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/enderecos_nfe.h"
#include "invoicing/nfe/preparar_componente.h"

namespace {

// The panel's help: the link to the NCM search (its address in the hint)
// and the advice to ask the accountant.
void AjudaPainelNcm(QFrame* painel) {
  auto* pesquisa = new QLabel(painel);
  pesquisa->setObjectName(QStringLiteral("lPesNcm"));
  pesquisa->setText(QStringLiteral("<a href=\"#\">Clique aqui para pesquisar NCM na internet pela descrição comercial "
                                   "ou pela categoria do produto</a>"));
  pesquisa->setToolTip(EnderecoSiteNFe(SiteNFe::PesquisaNcm));
  pesquisa->setGeometry(4, 262, 612, 22);
  QObject::connect(pesquisa, &QLabel::linkActivated, pesquisa,
                   [pesquisa] { QDesktopServices::openUrl(QUrl(pesquisa->toolTip())); });
  auto* contador = new QLabel(
      QStringLiteral("Pedir ao contador que te informe o código correto desse produto (Recomendado)"), painel);
  contador->setObjectName(QStringLiteral("lConNcm"));
  contador->setGeometry(4, 286, 612, 22);
}

// The panel's two answers.
void RespostasPainelNcm(QFrame* painel) {
  struct Botao {
    const char* nome;
    const char* legenda;
    int resultado;
    int x;
  };
  const Botao botoes[] = {{"bEnvNotNcm", "&Enviar a Nota mesmo assim", 1, 4},
                          {"bNaoEnvNotNcm", "Não enviar a Nota", mrCancel, 212}};
  for (const Botao& b : botoes) {
    auto* botao = new QPushButton(QString::fromUtf8(b.legenda), painel);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setGeometry(b.x, 310, 200, 26);
    botao->setAutoDefault(false);
    const int resultado = b.resultado;
    QObject::connect(botao, &QPushButton::clicked, botao, [botao, resultado] {
      if (TForm* f = FormularioDe(botao)) f->SetModalResult(resultado);
    });
  }
}

// Help and answers, made once.
void BotoesPainelNcm(QFrame* painel) {
  if (painel->findChild<QPushButton*>(QStringLiteral("bEnvNotNcm"))) return;
  painel->resize(painel->width(), 340);
  AjudaPainelNcm(painel);
  RespostasPainelNcm(painel);
}

}  // namespace

bool FormNotaFiscal::PrepararComponente(const QString& chaves) {
  PreparacaoNFe preparo;
  preparo.componente = VAZaNFe1;
  preparo.modelo = gModNotFis.toInt();
  preparo.arquivoNFe = arquivoNFe_;
  preparo.sqlResumo = vSqlImp;
  preparo.indPres = IndicadorPresenca();
  preparo.respTec = variante_.ResponsavelTecnicoNFe;
  preparo.cestSoDigitos = variante_.CestSoDigitos;
  preparo.localizar = [this](int c) {
    return (!p->IsEmpty() && p->FieldByName(QStringLiteral("c"))->AsInteger() == c) ||
           p->Locate(QStringLiteral("c"), c);
  };
  preparo.confirmarNcm = [this](std::vector<NcmAusenteNFe>& ausentes) { return ConfirmarNcmAusentes(ausentes); };
  tAceNcm->Esvaziar();   // holds the items of the note being prepared only
  EstadoPreparacaoNFe estado;
  struct AoSair {   // the form keeps the last note's state and shows what was written, on every way out
    FormNotaFiscal& f;
    EstadoPreparacaoNFe& e;
    ~AoSair() {
      f.TemST = e.temST, f.NcmInc = e.ncmInc, f.ValTotImpNot = e.valTotImpNot, f.PerTotImpNot = e.perTotImpNot;
      try {
        if (f.p->Active()) f.p->Refresh();
        if (e.itensZerados && f.qIte->Active()) {
          f.qIte->Close();
          f.qIte->Open();
        } else if (e.ncmCorrigidos) {
          f.MostrarNcmsCorrigidos();
        }
      } catch (const std::exception&) {
        // Only the display lags: what was written stays, and an error of the
        // preparation itself may be on its way to the user.
      }
    }
  } aoSair{*this, estado};
  return PrepararComponenteNFe(preparo, chaves, estado);
}

bool FormNotaFiscal::ConfirmarNcmAusentes(std::vector<NcmAusenteNFe>& ausentes) {
  tAceNcm->Esvaziar();
  for (const NcmAusenteNFe& a : ausentes) {
    tAceNcm->Append();
    tAceNcm->FieldByName(QStringLiteral("Cod"))->SetAsInteger(a.cod);
    tAceNcm->FieldByName(QStringLiteral("CodBar"))->SetAsString(a.codBar);
    tAceNcm->FieldByName(QStringLiteral("Mer"))->SetAsString(a.mer);
    tAceNcm->FieldByName(QStringLiteral("Ncm"))->SetAsString(a.ncm);
    tAceNcm->FieldByName(QStringLiteral("CodIte"))->SetAsInteger(a.codIte);
    tAceNcm->Post();
  }
  tAceNcm->First();
  BotoesPainelNcm(pLeiTra);
  if (ExibirPainelModal(pLeiTra, QStringLiteral("Aviso de NCM incorreto ou vazio no produto"),
                        QStringLiteral("fCliFor")) != 1)
    return false;
  if (tAceNcm->State() != TDataSetState::dsBrowse) tAceNcm->Post();
  ausentes.clear();
  for (tAceNcm->First(); !tAceNcm->Eof(); tAceNcm->Next())
    ausentes.push_back({tAceNcm->FieldByName(QStringLiteral("Cod"))->AsInteger(),
                        tAceNcm->FieldByName(QStringLiteral("CodBar"))->AsString(),
                        tAceNcm->FieldByName(QStringLiteral("Mer"))->AsString(),
                        tAceNcm->FieldByName(QStringLiteral("Ncm"))->AsString(),
                        tAceNcm->FieldByName(QStringLiteral("CodIte"))->AsInteger()});
  return true;
}

void FormNotaFiscal::MostrarNcmsCorrigidos() {
  // The older form reads its items again; the newer repaints their grid.
  if (variante_.ReabreItensAposNcm && qIte->Active()) {
    qIte->Close();
    qIte->Open();
  } else if (grdIte) {
    grdIte->viewport()->update();
  }
}
