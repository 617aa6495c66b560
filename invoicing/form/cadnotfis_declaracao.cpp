// The import declaration of the current item and its addition: proposed
// from the rows kept for the item, written together in one transaction.
// Both rows are part of the signed document.
#include <QAction>
#include <QDate>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"

namespace {
// The declaration's edits in the order of its columns in `DecImp`, then the
// addition's in the order of `DecImpAdi`.
constexpr const char* EditsDeclaracao[] = {"eNumDecImp", "eDatDecImp", "eCodExp",    "eUfDes",    "eLocDes",
                                           "eDatDes",    "eValBasCal", "eValDesAdu", "eValIof",   "eValImpImp"};
constexpr const char* EditsAdicao[] = {"eNumAdi", "eCodFab", "eDesAdi"};

// A typed date ("dd/mm/aaaa") or money value for the database; empty stays
// empty.
QVariant DataDeclaracao(const QString& texto) {
  const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

QVariant ValorDeclaracao(const QString& texto) {
  return texto.isEmpty() ? QVariant() : QVariant(ConverterMoeda(texto).TextoSimples());
}

// The typed values in the order of the columns; dates and money converted.
QVariantList ValoresDeclaracao(QWidget* painel) {
  QVariantList v;
  for (int i = 0; i < 10; ++i) {
    const QString texto = TextoPainelNota(painel, EditsDeclaracao[i]);
    if (i == 1 || i == 5)
      v << DataDeclaracao(texto);
    else if (i >= 6)
      v << ValorDeclaracao(texto);
    else
      v << (texto.isEmpty() ? QVariant() : QVariant(texto));
  }
  return v;
}
}  // namespace

void FormNotaFiscal::CriarPainelDeclaracaoImportacao() {
  pDecImp = PainelNota(this, "pDecImp",
                       {{"eNumDecImp", "Número DI  DSI  DA  DRI-E:", 10},
                        {"eDatDecImp", "Data Registro:", 10},
                        {"eCodExp", "Cód. Exportador:", 60},
                        {"eUfDes", "UF:", 2},
                        {"eLocDes", "Local:", 60},
                        {"eDatDes", "Data:", 10},
                        {"eNumAdi", "Número:", 3},
                        {"eCodFab", "Fabricante:", 60},
                        {"eDesAdi", "Desconto:", 0},
                        {"eValBasCal", "Vlr da Base de Cálculo:", 0},
                        {"eValDesAdu", "Vlr Despesas Aduaneiras:", 0},
                        {"eValIof", "Vlr do IOF:", 0},
                        {"eValImpImp", "Vlr do Imposto:", 0}});
  DeclaraodeImportao1 = Exibir1->addAction(QStringLiteral("Declaração de Importação"));
  DeclaraodeImportao1->setObjectName(QStringLiteral("DeclaraodeImportao1"));
  DeclaraodeImportao1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  AoClicar(DeclaraodeImportao1, [this] { DeclaraodeImportao1Click(); });
}

// Fills the panel from the item's declaration and its addition; without a
// declaration the panel keeps what it last held.
void FormNotaFiscal::MostrarDeclaracaoImportacao(int item) {
  const ResultadoPg d = ExecutarMeu(
      QStringLiteral("select d.cod, coalesce(d.num, ''), coalesce(to_char(d.dat, 'DD/MM/YYYY'), ''), "
                     "coalesce(d.codexp, ''), coalesce(d.ufdes, ''), coalesce(d.locdes, ''), "
                     "coalesce(to_char(d.datdes, 'DD/MM/YYYY'), ''), d.valbascal, d.valdesadu, d.valiof, d.valimp, "
                     "a.cod, coalesce(a.num::text, ''), coalesce(a.codfab, ''), a.des "
                     "from decimp d left join decimpadi a on a.coddecimp = d.cod "
                     "where d.coditenotfis = $1 order by d.cod, a.cod limit 1"),
      {item});
  if (d.Linhas() == 0) return;
  for (int i = 0; i < 10; ++i)
    MostrarNoPainelNota(pDecImp, EditsDeclaracao[i],
                        i < 6 ? TextoEm(d, 0, i + 1).trimmed()
                              : (d.Nulo(0, i + 1) ? QString() : DecimalEm(d, 0, i + 1).Formatar(2, false)));
  MostrarNoPainelNota(pDecImp, "eNumAdi", TextoEm(d, 0, 12).trimmed());
  MostrarNoPainelNota(pDecImp, "eCodFab", TextoEm(d, 0, 13).trimmed());
  MostrarNoPainelNota(pDecImp, "eDesAdi", d.Nulo(0, 14) ? QString() : DecimalEm(d, 0, 14).Formatar(2, false));
}

void FormNotaFiscal::DeclaraodeImportao1Click() {
  if (!p->FieldByName(QStringLiteral("CFOP"))->AsString().trimmed().startsWith(u'3')) {
    ExibirMensagem(QStringLiteral("Não Pode Informar Declaração de Importação"),
                   QStringLiteral("O CFOP informado não é de importação."), 4, 1);
    return;
  }
  if (!qIte->Active() || qIte->IsEmpty()) return;
  ConferirDocumentoPodeMudar();
  const int item = qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
  MostrarDeclaracaoImportacao(item);
  if (ExibirPainelModal(pDecImp, QStringLiteral("Declaração de Importação"), QStringLiteral("fCliFor")) != 1) return;
  QVariantList valores{item};
  valores << ValoresDeclaracao(pDecImp);
  const QString numAdi = TextoPainelNota(pDecImp, "eNumAdi");
  const QVariantList adicao{numAdi.isEmpty() ? QVariant() : QVariant(ConverterInteiro(numAdi)),
                            TextoPainelNota(pDecImp, "eCodFab"),
                            ValorDeclaracao(TextoPainelNota(pDecImp, "eDesAdi"))};
  std::optional<RecusaNaTransacao> recusa;
  {
    TransacaoProcedimento t;
    // The note locked and decided again: one sent or authorised at another
    // workstation while the panel was open keeps its declaration.
    recusa = RecusaNotaDoComando(RecusaAlteracaoDocumento);
    if (!recusa) {
      GravarDeclaracaoImportacao(item, valores, adicao);
      t.Confirmar();
    }
  }
  if (recusa) {
    p->Refresh();
    recusa->Mostrar();
  }
  qIte->Refresh();
}

void FormNotaFiscal::GravarDeclaracaoImportacao(int item, QVariantList valores, const QVariantList& adicao) {
  ResultadoPg cod = ExecutarMeu(QStringLiteral("select cod from decimp where coditenotfis = $1 order by cod limit 1"),
                                {item});
  if (cod.Linhas() == 0)
    cod = ExecutarMeu(QStringLiteral("insert into decimp (coditenotfis) values ($1) returning cod"), {item});
  const int declaracao = InteiroEm(cod, 0, 0);
  valores[0] = declaracao;
  ExecutarMeu(QStringLiteral("update decimp set num = $2, dat = $3, codexp = $4, ufdes = $5, locdes = $6, datdes = $7, "
                             "valbascal = $8::numeric, valdesadu = $9::numeric, valiof = $10::numeric, "
                             "valimp = $11::numeric where cod = $1"),
              valores);
  ResultadoPg adi =
      ExecutarMeu(QStringLiteral("select cod from decimpadi where coddecimp = $1 order by cod limit 1"), {declaracao});
  if (adi.Linhas() == 0)
    adi = ExecutarMeu(QStringLiteral("insert into decimpadi (coddecimp) values ($1) returning cod"), {declaracao});
  ExecutarMeu(QStringLiteral("update decimpadi set num = $2, codfab = $3, des = $4::numeric where cod = $1"),
              QVariantList{InteiroEm(adi, 0, 0)} + adicao);
}
