#include "production/orders/composition/estudo_tempo.h"

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "production/orders/composition/composicao.h"

namespace composicao {

namespace {
QTime TempoEm(const ResultadoPg& r, int linha, int coluna) {
  return QTime::fromString(TextoEm(r, linha, coluna).left(8), QStringLiteral("HH:mm:ss"));
}

// The element's average from its measurements; empty without any.
void AtualizarMedia(int codDetOpe) {
  std::vector<QTime> tempos;
  for (const MedicaoEstudo& m : LerMedicoes(codDetOpe)) tempos.push_back(m.tempo);
  const QTime media = MediaDeTempoDoDetalhe(tempos);
  ExecutarMeu(QStringLiteral("update detope set temtot = $2 where cod = $1"),
              {codDetOpe, media.isValid() ? QVariant(media.toString(QStringLiteral("HH:mm:ss"))) : QVariant()});
}
}  // namespace

std::vector<ElementoEstudo> LerElementos(int codOpeProMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, detope, temtot from detope where codopepromer = $1 order by cod"), {codOpeProMer});
  std::vector<ElementoEstudo> elementos;
  for (int i = 0; i < r.Linhas(); ++i) elementos.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), TempoEm(r, i, 2)});
  return elementos;
}

int InserirElemento(int codOpeProMer, const QString& descricao) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into detope (codopepromer, detope) values ($1, $2) returning cod"),
                               {codOpeProMer, descricao}),
                   0, 0);
}

void AlterarElemento(int cod, const QString& descricao) {
  ExecutarMeu(QStringLiteral("update detope set detope = $2 where cod = $1"), {cod, descricao});
}

void ExcluirElemento(int cod) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("delete from medtem where coddetope = $1"), {cod});
  ExecutarMeu(QStringLiteral("delete from detope where cod = $1"), {cod});
  transacao.Confirmar();
}

std::vector<MedicaoEstudo> LerMedicoes(int codDetOpe) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, tem from medtem where coddetope = $1 order by cod"), {codDetOpe});
  std::vector<MedicaoEstudo> medicoes;
  for (int i = 0; i < r.Linhas(); ++i) medicoes.push_back({InteiroEm(r, i, 0), TempoEm(r, i, 1)});
  return medicoes;
}

int GravarMedicao(int codDetOpe, int cod, const QTime& tempo) {
  TransacaoGuarda transacao;
  const QString texto = tempo.toString(QStringLiteral("HH:mm:ss"));
  if (cod)
    ExecutarMeu(QStringLiteral("update medtem set tem = $2 where cod = $1"), {cod, texto});
  else
    cod = InteiroEm(ExecutarMeu(QStringLiteral("insert into medtem (coddetope, tem) values ($1, $2) returning cod"),
                                {codDetOpe, texto}),
                    0, 0);
  AtualizarMedia(codDetOpe);
  transacao.Confirmar();
  return cod;
}

void ExcluirMedicao(int codDetOpe, int cod) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("delete from medtem where cod = $1"), {cod});
  AtualizarMedia(codDetOpe);
  transacao.Confirmar();
}

Decimal TempoDaOperacaoEstudada(int codOpeProMer) {
  std::vector<std::vector<QTime>> elementos;
  for (const ElementoEstudo& e : LerElementos(codOpeProMer)) {
    std::vector<QTime> tempos;
    for (const MedicaoEstudo& m : LerMedicoes(e.cod)) tempos.push_back(m.tempo);
    elementos.push_back(tempos);
  }
  return TempoDoEstudo(elementos);
}

}  // namespace composicao
