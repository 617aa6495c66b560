#pragma once
// Procedures that sit directly on the one connection Conexao: tables opened
// by name, the options table `config`, transactions, the operation log.
//
// Transactions: an operation calls IniciarTransacao (which first commits,
// and logs in \ini\logvendas.ini, a transaction some earlier operation left
// open), does its updates and commits, or rolls back and tells the user.
// Our own multi-step changes use TransacaoGuarda (transacao.h), which rolls
// back on every path that does not confirm, so none is ever left open.
#include <QString>

class Tabela;
class TDataSet;
class TField;
class QWidget;
class QLabel;

// The table opened on Conexao under the upper-cased name; the caller frees
// it.  A missing table raises EDatabaseError.
Tabela* AbrirTabela(const QString& nome);
Tabela* AbreTabela(const QString& nome);
// A user table of that name exists (without regard to case).
bool ExisteTabela(const QString& nome);
// The table of the current schema has the column (names lower-cased, as the
// server folds the program's unquoted names).
bool ExisteColuna(const QString& tabela, const QString& campo);

// The option's value; a missing key is stored with the default.  Kind 3
// (integer: empty reads "0") and kind 6 (number) show "Erro de configuração"
// for a bad value, which is still returned.  Keys keep their case.
QString LerTabelaConfig(const QString& chave, const QString& padrao, int tipo = 0);
// The box "Erro de configuração" of an option whose value is not of the
// kind expected (esperado: "numérico", "inteiro"); dica is its last line.
void AvisarConfiguracaoIncorreta(const QString& chave, const QString& esperado, const QString& valor,
                                 const QString& dica = {});
// Stores the option (edit or insert) and returns the value.
QString GravarTabelaConfig(const QString& chave, const QString& valor);

void IniciarTransacao();
// One row of `log`, asking the reason first when `ConLog` lists (TipMov, the
// operation's first 10 characters); "Exclusao" also keeps every column of
// the record in Obs.  Rows older than 700 days are purged from the start of
// the table.  Runs inside the caller's transaction when one is open.
void RegistrarLogOperacao(const QString& TipMov, const QString& CodMov, const QString& Ope,
                          const QString& CamAlt, const QString& ConAnt, const QString& Obs);
// For an operation that logs inside its transaction, made before the
// transaction opens: the reason `ConLog` asks for (TipMov, Ope) is asked
// at once, and while the guard lives every row of that pair takes it
// instead of asking with the transaction open.  A guard inside another of
// the same pair asks nothing.
class MotivoLogAntecipado {
public:
  MotivoLogAntecipado(const QString& TipMov, const QString& Ope);
  ~MotivoLogAntecipado();
  MotivoLogAntecipado(const MotivoLogAntecipado&) = delete;
  MotivoLogAntecipado& operator=(const MotivoLogAntecipado&) = delete;

private:
  QString chave_;   // empty when an outer guard holds the reason
};
// The orderly stop before the program ends: edits cancelled, the open
// transaction rolled back, Conexao freed (and set to nullptr), every form
// freed and the main window closed.
void FinalizarOperacoes(QWidget* janelaPrincipal);
// arquivo: dictionary under \ini\ (empty: tabelas.ini); tabela: one (empty:
// all); progresso: the caller's label (none: a window of its own).
void ConferirAutoIncremento(const QString& arquivo, const QString& tabela, QLabel* progresso = nullptr);

// The table behind a Tabela (up to the first ".") or a Consulta (the word
// after the first "from"); empty for anything else.
QString RetornaNomeTabela(const TDataSet* ds);
// The n of "char(n)" declared for the field in \ini\tabelas.ini; 0 otherwise.
int TamanhoCampoTabela(const QString& tabela, const QString& campo);
QString RetornaNomeComputador();          // at most 15 characters
QString RetornaIpComputador();            // "a.b.c.d"; empty when the name does not resolve
// Texts upper-cased; integer fields as 13 digits with leading zeros.
QString ChaveComparacaoCampo(const TField* campo);
// Mirrors the lookup exchange fields of Pg into \ini\comunica.ini when the
// screens library (telas.dll) is in the working folder.
void GravarComunicacao();
