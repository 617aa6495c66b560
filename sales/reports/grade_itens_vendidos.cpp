#include "sales/reports/grade_itens_vendidos.h"

#include "business/grade_tamanhos.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/grades.h"

CopiaGrade ListaItensVendidos() {
  CopiaGrade g;
  g.titulos = QStringList{QStringLiteral("Cod"),    QStringLiteral("codbar"), QStringLiteral("Mer"),
                          QStringLiteral("Qua"),    QStringLiteral("ValCus"), QStringLiteral("Val"),
                          QStringLiteral("ValCom"), QStringLiteral("CodPad"), QStringLiteral("CodTam")};
  while (g.titulos.size() < kTamanhosIteVen) g.titulos << QString();
  return g;
}

QStringList LinhaItensVendidos() { return QStringList(kTamanhosIteVen); }

QString TextoItensVendidos(const Decimal& valor) {
  return valor.TextoSimples().replace(u'.', SeparadorDecimalAtual());
}

CopiaGrade GradeItensVendidos(const CopiaGrade& lista) {
  CopiaGrade grade;
  GerarGradeTamanhos(lista, grade, false, kRefIteVen, kCorIteVen, kTamanhosIteVen, kTamIteVen, kQuaIteVen, kValIteVen,
                     -1, kValComIteVen, -1);
  return grade;
}

QHash<QString, QString> CoresItensVendidos() {
  QHash<QString, QString> cores;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, padmer from padmer");
  q.Open();
  for (; !q.Eof(); q.Next())
    cores.insert(q.FieldByName(QStringLiteral("cod"))->AsString().trimmed(),
                 q.FieldByName(QStringLiteral("padmer"))->AsString());
  return cores;
}

void OrdenarItensVendidos(CopiaGrade& grade, const QList<int>& colunas, int ordem) {
  const QList<QStringList> linhas(grade.linhas.begin(), grade.linhas.end());
  const std::vector<int> ordemLinhas = OrdemLinhasGrade(linhas, colunas, ordem);
  for (std::size_t i = 0; i < ordemLinhas.size(); ++i) grade.linhas[i] = linhas[ordemLinhas[i]];
}
