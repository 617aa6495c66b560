#pragma once
// How a product is made besides its inputs: the machines of its operations
// (with the employee types that run them and their accessories and tools),
// the instructions of each operation by size and colour, the creation
// steps of its development and its measure table.  No widgets here.
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace composicao {

// A machine row as typed: cod 0 inserts.  The machine is a product
// reference; the operation an operation code the product may lack (then
// the row names no operation).
struct MaquinaDigitada {
  int cod = 0;
  int produto = 0;
  QString operacao, maquina, tempo;
};
void GravarMaquina(const MaquinaDigitada& m);
void GravarTipoFuncionarioMaquina(int cod, int maquina, const QString& tipo);
void GravarAcessorioMaquina(int cod, int maquina, const QString& referencia);

// An operation instruction as typed, for the composition master of the
// reference.
struct DetalheDigitado {
  int cod = 0;
  QString referencia, tamanho, cor, operacao, detalhe;
};
void GravarDetalhe(const DetalheDigitado& d);

// A creation step as typed; a date is written only when it is filled.
struct CriacaoDigitada {
  int cod = 0;
  int produto = 0;
  QString operacao, inicio, fim, refeito, obs;
};
void GravarCriacao(const CriacaoDigitada& c);

// The rows these tabs delete by key (a machine row leaves its employee
// types and accessories).
enum class TabelaRoteiro { Maquina, TipoFuncionario, AcessorioMaquina, Detalhe, Criacao };
void ExcluirRoteiro(TabelaRoteiro tabela, int cod);

// The measure table: the sizes of the reference's active variants, the
// measures the product has ("code - name") and the values by (measure row,
// size column).
struct TabelaMedidas {
  QStringList tamanhos, medidas;
  std::map<std::pair<int, int>, QString> valores;
};
TabelaMedidas LerTabelaMedidas(int produto, const QString& referencia);
// The row header of a registered measure; empty when there is none.
QString EntradaMedida(const QString& codigo);
// The measure code of a row header (the number before "-"); 0 when none.
int CodigoMedida(const QString& entrada);
// One cell of the table: measure code, size and the value typed.
struct CelulaMedida {
  int medida = 0;
  QString tamanho, valor;
};
// Every filled cell updates or inserts its row; empty cells change nothing.
void SalvarTabelaMedidas(int produto, const std::vector<CelulaMedida>& celulas);
// The product's rows of one measure.
void ExcluirMedida(int produto, int medida);

}  // namespace composicao
