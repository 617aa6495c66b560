// The CFOPs and tax rules of the note's items: the check of items without
// a CFOP with the rule dialog, the re-application of the rules to every
// item in one transaction, and the header CFOP's effects on the note.
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QSet>
#include <memory>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbedit.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/dialogo_imposto_item.h"
#include "masterdata/taxes/movaltconimp.h"

namespace {
const QString CnpjExterior = QStringLiteral("00.000.000/0000-00");
const QString CepExterior = QStringLiteral("99999999");

QString TextoNotaCfop(const TDataSet& ds, const char* campo) {
  return ds.FieldByName(QLatin1String(campo))->AsString().trimmed();
}

bool PerguntarRegra(const QString& texto) { return ExibirMensagem(QStringLiteral("Atenção!"), texto, 2, 2) == 1; }

}  // namespace

void FormNotaFiscal::VerificarCFO() {
  QSet<QString> classes;
  bool primeiro = true;
  for (qIte->First(); !qIte->Eof(); qIte->Next()) {
    if (!TextoNotaCfop(*qIte, "cfo").isEmpty()) continue;
    if (primeiro) {
      if (ExecutarMeu(QStringLiteral("select 1 from conimp limit 1")).Linhas() == 0) {
        ExibirMensagem(QStringLiteral("Itens ficaram sem CFOP"),
                       QStringLiteral("Alguns itens estão sem CFOP, exclua esses itens e lance eles novamente, ou "
                                      "exclua toda a nota e lance ela novamente."),
                       4, 1);
        return;
      }
      ExibirMensagem(QStringLiteral("Configuração de CFOP incompleta"),
                     QStringLiteral("Alguns itens estão sem CFOP, clique OK para configurar."), 4, 1);
      primeiro = false;
    }
    std::unique_ptr<TMovAltConImp> dialogo = DialogoImpostoItem(*qIte, *p, true);
    const QString classe = dialogo->eCodClaFis->text();
    if (classes.contains(classe)) continue;
    classes.insert(classe);
    if (!PerguntarRegra(QStringLiteral("Deseja configurar CFOP ou imposto agora?"))) continue;
    do {
      dialogo->Ope = QStringLiteral("InsImpIte");
      GraConImp = 1;
      dialogo->ShowModal();
    } while (PerguntarRegra(QStringLiteral("Deseja inserir outro imposto para este produto?")));
  }
  if (primeiro || !AplicarRegrasItens()) return;
  ExibirMensagem(QStringLiteral("CFOP reconfigurado"),
                 QStringLiteral("Um ou mais itens estavam sem CFOP e a configuração foi refeita, favor verificar os "
                                "dados dos impostos."),
                 4, 1);
}

void FormNotaFiscal::PreencherCFOp1Click() { AplicarRegrasItens(); }

// Every item's tax rows rebuilt from the rules, then the note's CFOPs,
// remark and net value, all in one transaction; a failing item undoes the
// whole run and says why.
bool FormNotaFiscal::AplicarRegrasItens() {
  const int c = CodigoNota();
  const QString cfop = TextoNotaCfop(*p, "CodCatCfo").isEmpty() ? TextoNotaCfop(*p, "CFOP")
                                                               : TextoNotaCfop(*p, "CodCatCfo");
  try {
    TransacaoGuarda t;
    // The tax rows of a note sent or authorised meanwhile stay as signed.
    BloquearNotaDoComando(RecusaAlteracaoDocumento);
    tIteNot->Close();
    tIteNot->SetFilter(QStringLiteral("cnotfis = %1").arg(c));
    tIteNot->SetFiltered(true);
    tIteNot->Open();
    LeiturasImpostosPtr leituras = NovasLeiturasImpostos();
    for (tIteNot->First(); !tIteNot->Eof(); tIteNot->Next()) {
      const int item = tIteNot->FieldByName(QStringLiteral("cod"))->AsInteger();
      ExecutarMeu(QStringLiteral("delete from impnf where coditenotfis = $1"), {item});
      ItemImposto it;
      it.Cfop = cfop;
      it.Uf = TextoNotaCfop(*p, "UF");
      it.ClaFis = TextoNotaCfop(*tIteNot, "CodClaFis");
      it.TipCliFat = TextoNotaCfop(*p, "CodTipCliFat");
      it.CodIte = QString::number(item);
      it.Quantidade = tIteNot->FieldByName(QStringLiteral("Qua"))->AsCurrency();
      it.ValorUnitario = tIteNot->FieldByName(QStringLiteral("ValVen"))->AsCurrency();
      it.DescontoUnitario = tIteNot->FieldByName(QStringLiteral("ValDes"))->AsCurrency();
      it.AliquotaIpi = AliquotaIpiProduto(tIteNot->FieldByName(QStringLiteral("CodMer"))->AsInteger());
      it.Tipo = QStringLiteral("NOTFIS");
      it.Itens = tIteNot;
      it.ItemNovo = true;
      Decimal total;
      if (!GerarImpostosItem(it, total, leituras.get())) throw tMeuErro(UltimaMensagemErro);
    }
    ConcluirRegrasNota();
    t.Confirmar();
  } catch (const std::exception& e) {
    if (p->Editando()) p->Cancel();
    p->Refresh();
    if (MostrarSeRecusa(e)) return false;
    const QString texto = TextoDaFalha(e);
    if (texto != QLatin1String("SemMensagem"))
      ExibirMensagem(QStringLiteral("Erro ao gerar Impostos do Item"), texto, 1, 1);
    return false;
  }
  return true;
}

// After the items: the note as the tax routine left it, its remark and its
// net value.
void FormNotaFiscal::ConcluirRegrasNota() {
  p->Refresh();
  qIte->Close();
  qIte->Open();
  SomarImpostosNota(*qIte, *p);
  AbrirResumoImpostos(!qIte->IsEmpty());
  p->Edit();
  pValFreValidate();
  p->Post();
}

// The header CFOP: foreign-trade placeholders or the party's documents,
// the direction by the first digit, the purpose and the item tax buttons.
void FormNotaFiscal::eCfoChange() {
  const QString cfop = TextoNotaCfop(*p, "CFOP");
  if (p->Editando()) {
    // The field takes the whole CFOP at once: the direction comes first, so
    // the party is read from the register the new direction names.
    const int digito = cfop.isEmpty() ? -1 : cfop.at(0).digitValue();
    if (digito >= 4) {
      p->FieldByName(QStringLiteral("Ent"))->SetAsInteger(0);
      p->FieldByName(QStringLiteral("CliFor"))->SetAsString(QStringLiteral("C"));
    } else if (digito >= 1) {
      p->FieldByName(QStringLiteral("Ent"))->SetAsInteger(1);
      p->FieldByName(QStringLiteral("CliFor"))->SetAsString(QStringLiteral("F"));
    }
    if (cfop.startsWith(u'3'))
      AplicarDocumentosExterior(true);
    else
      CopiarDocumentosParte();
  }
  if (ProTer != QLatin1String("T")) {
    vBotConImpVis = false;
    if (!cfop.isEmpty()) LerCfopCabecalho(cfop);
    if (gModNotFis == QLatin1String("01") || vBotConImpVis) MostrarBotoesImpostoItem();
  }
  if (variante_.BotoesImpostoDevolucao && cfop == QLatin1String("6202")) MostrarBotoesImpostoItem();
  MostrarColunasImportacao();
}

// The CFOP's item tax buttons and, for a note being inserted, its purpose.
void FormNotaFiscal::LerCfopCabecalho(const QString& cfop) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(habconimpnotfis, 0) from cfo where cfo = $1"), {cfop});
  if (r.Linhas() == 0) return;
  vBotConImpVis = InteiroEm(r, 0, 0) == 1;
  if (p->State() != TDataSetState::dsInsert || !ExisteColuna(QStringLiteral("cfo"), QStringLiteral("finnotfis")))
    return;
  const ResultadoPg f = ExecutarMeu(QStringLiteral("select finnotfis from cfo where cfo = $1"), {cfop});
  if (!f.Nulo(0, 0)) p->FieldByName(QStringLiteral("fin"))->SetAsInteger(InteiroEm(f, 0, 0));
}

void FormNotaFiscal::MostrarBotoesImpostoItem() {
  for (QToolButton* b : {bInsImp, bAltImp, bExcImp}) b->setVisible(true);
}

void FormNotaFiscal::TravarDocumentosParte(bool travar) {
  for (const char* nome : {"eCGC", "eInsEst", "eCEP"})
    if (auto* e = findChild<QLineEdit*>(QLatin1String(nome))) e->setEnabled(!travar);
}

// A foreign party has no Brazilian documents; isento: its state
// registration reads "ISENTO" too.
void FormNotaFiscal::AplicarDocumentosExterior(bool isento) {
  p->FieldByName(QStringLiteral("cgc"))->SetAsString(CnpjExterior);
  if (isento) p->FieldByName(QStringLiteral("InsEst"))->SetAsString(QStringLiteral("ISENTO"));
  p->FieldByName(QStringLiteral("Cep"))->SetAsString(CepExterior);
  TravarDocumentosParte(true);
}

void FormNotaFiscal::CopiarDocumentosParte() {
  const QString tabela = TextoNotaCfop(*p, "CliFor") == QLatin1String("F") ? QStringLiteral("forneced")
                                                                           : QStringLiteral("cliente");
  const int parte = p->FieldByName(QStringLiteral("CodCli"))->AsInteger();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cgc, ins, cep from ") + tabela + QStringLiteral(" where cod = $1"), {parte});
  const bool achou = r.Linhas() > 0;
  p->FieldByName(QStringLiteral("cgc"))->SetAsString(achou ? TextoEm(r, 0, 0).trimmed() : QString());
  p->FieldByName(QStringLiteral("InsEst"))->SetAsString(achou ? TextoEm(r, 0, 1).trimmed() : QString());
  p->FieldByName(QStringLiteral("Cep"))->SetAsString(achou ? TextoEm(r, 0, 2).trimmed() : QString());
  TravarDocumentosParte(false);
}

// A key typed into the header CFOP of a note that has items.
void FormNotaFiscal::eCfoKeyDown(int tecla) {
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return;
  if (!p->Editando() || !p->FieldByName(QStringLiteral("CFOP"))->ReadOnly) return;
  ExibirMensagem(QStringLiteral("Não pode alterar esse campo"), QStringLiteral("Favor excluir essa nota e refazê-la"),
                 4, 1);
}
