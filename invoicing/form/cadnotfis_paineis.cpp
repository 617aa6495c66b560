// Small header panels shown as dialogs of their own: the export shipment,
// the foreign-currency rate and the referenced producer's note.  Each writes its values into the note on
// "&Confirmar".
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"

namespace {
// The producer's note edits, in the order of their columns in `DadProRur`.
constexpr const char* EditsProdutor[] = {"eUfRur", "eDatEmiRur", "eCgcRur", "eInsEstRur", "eModRur", "eSerRur",
                                         "eNumNotRur"};

}  // namespace

void FormNotaFiscal::CriarPaineisCabecalho() {
  pDecExp = PainelNota(this, "pDecExp", {{"eUfEmb", "UF Embarque:", 2}, {"eLocEmb", "Local do Embarque:", 60}});
  pInsCotMoeEst = PainelNota(this, "pInsCotMoeEst", {{"eValCotMoeEst", "Valor R$:", 0}});
  pRur = PainelNota(this, "pRur",
                    {{"eUfRur", "UF Produtor:", 2}, {"eDatEmiRur", "Emissão:", 10}, {"eCgcRur", "CPF/CNPJ:", 18},
                     {"eInsEstRur", "Inscrição Est.:", 20}, {"eModRur", "Modelo:", 2}, {"eSerRur", "Série:", 3},
                     {"eNumNotRur", "Nº Nota:", 9}});
  DadosProdutorRural1 = Exibir1->addAction(QStringLiteral("Dados Produtor Rural"));
  DadosProdutorRural1->setObjectName(QStringLiteral("DadosProdutorRural1"));
  AoClicar(DadosProdutorRural1, [this] { DadosProdutorRural1Click(); });
  DeclaraodeExportao1 = Exibir1->addAction(QStringLiteral("Dados de Embarque para Exportação"));
  DeclaraodeExportao1->setObjectName(QStringLiteral("DeclaraodeExportao1"));
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  Informarcotaodamoedaestrangeria1 = movimento->addAction(QStringLiteral("Informar cotação da moeda estrangeria"));
  Informarcotaodamoedaestrangeria1->setObjectName(QStringLiteral("Informarcotaodamoedaestrangeria1"));
  AoClicar(DeclaraodeExportao1, [this] { DeclaraodeExportao1Click(); });
  AoClicar(Informarcotaodamoedaestrangeria1, [this] { Informarcotaodamoedaestrangeria1Click(); });
}

void FormNotaFiscal::DeclaraodeExportao1Click() {
  if (ExibirPainelModal(pDecExp, QStringLiteral("Declaração de Exportação"), QStringLiteral("fCliFor")) != 1) return;
  p->Edit();
  p->FieldByName(QStringLiteral("UfEmb"))->SetAsString(TextoPainelNota(pDecExp, "eUfEmb"));
  p->FieldByName(QStringLiteral("LocEmb"))->SetAsString(TextoPainelNota(pDecExp, "eLocEmb"));
  p->Post();
}

// The rate is read before the note is touched: a text that is no number
// leaves the note as it was.
void FormNotaFiscal::Informarcotaodamoedaestrangeria1Click() {
  const int situacao = Estado().sitNfe;
  if (situacao == 5 || situacao == 6) {
    AvisoNfe(situacao);
    return;
  }
  if (ExibirPainelModal(pInsCotMoeEst, QStringLiteral("Inserindo cotação da moeda estrangeira"),
                        QStringLiteral("fCliFor")) != 1)
    return;
  const Decimal cotacao = ConverterMoeda(TextoPainelNota(pInsCotMoeEst, "eValCotMoeEst"));
  p->Edit();
  p->FieldByName(QStringLiteral("CotDol"))->SetAsCurrency(cotacao);
  p->Post();
}

// The producer's note an entry note refers to: proposed from the note, or
// the row kept for it; the row is part of the signed document.
void FormNotaFiscal::DadosProdutorRural1Click() {
  ConferirDocumentoPodeMudar();
  PostarAntesDoDetalhe();
  const int c = CodigoNota();
  MostrarNoPainelNota(pRur, "eUfRur", p->FieldByName(QStringLiteral("UF"))->AsString().trimmed());
  MostrarNoPainelNota(pRur, "eCgcRur", p->FieldByName(QStringLiteral("Cgc"))->AsString().trimmed());
  MostrarNoPainelNota(pRur, "eDatEmiRur", p->FieldByName(QStringLiteral("DatEmi"))->AsString());
  MostrarNoPainelNota(pRur, "eModRur", QStringLiteral("04"));
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(uf, ''), coalesce(to_char(datemi, 'DD/MM/YYYY'), "
                                                   "''), coalesce(cgc, ''), coalesce(insest, ''), coalesce(mod, ''), "
                                                   "coalesce(ser, ''), coalesce(numnot::text, '') from dadprorur "
                                                   "where cnotfis = $1 order by cod limit 1"),
                                    {c});
  for (int i = 0; r.Linhas() > 0 && i < 7; ++i) MostrarNoPainelNota(pRur, EditsProdutor[i], TextoEm(r, 0, i).trimmed());
  if (ExibirPainelModal(pRur, QStringLiteral("Referenciando nota fiscal de produtor"), QStringLiteral("fCliFor")) != 1)
    return;
  QVariantList valores{c};
  for (const char* nome : EditsProdutor) {
    const QString texto = TextoPainelNota(pRur, nome);
    valores << (texto.isEmpty() ? QVariant() : QVariant(texto));
  }
  valores[2] = valores[2].isNull() ? QVariant() : QVariant(QDate::fromString(valores[2].toString(), QStringLiteral("dd/MM/yyyy")));
  std::optional<RecusaNaTransacao> recusa;
  {
    TransacaoProcedimento t;
    // The note locked and decided again as stored now.
    recusa = RecusaNotaDoComando(RecusaAlteracaoDocumento);
    if (!recusa) {
      if (ExecutarMeu(QStringLiteral("select 1 from dadprorur where cnotfis = $1 limit 1"), {c}).Linhas() == 0)
        ExecutarMeu(QStringLiteral("insert into dadprorur (cnotfis) values ($1)"), {c});
      ExecutarMeu(QStringLiteral("update dadprorur set uf = $2, datemi = $3, cgc = $4, insest = $5, mod = $6, ser = $7, "
                                 "numnot = $8::integer where cnotfis = $1"),
                  valores);
      t.Confirmar();
    }
  }
  if (recusa) {
    p->Refresh();
    recusa->Mostrar();
  }
}
