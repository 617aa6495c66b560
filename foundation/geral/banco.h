#pragma once
// Procedures that sit directly on the one connection Conexao: tables opened
// by name, the options table `config`, transactions, the operation log.
#include <QString>

class Tabela;
class TDataSet;
class TField;
class QWidget;
class QLabel;

Tabela* AbrirTabela(const QString& nome);   // open, on Conexao; the caller frees it
Tabela* AbreTabela(const QString& nome);
bool ExisteTabela(const QString& nome);

QString LerTabelaConfig(const QString& chave, const QString& padrao, int tipo = 0);
QString GravarTabelaConfig(const QString& chave, const QString& valor);

void IniciarTransacao();
void RegistrarLogOperacao(const QString& TipMov, const QString& CodMov, const QString& Ope,
                          const QString& CamAlt, const QString& ConAnt, const QString& Obs);
void FinalizarOperacoes(QWidget* janelaPrincipal);
void ConferirAutoIncremento(const QString& arquivo, const QString& tabela, QLabel* progresso = nullptr);

QString RetornaNomeTabela(const TDataSet* ds);
int TamanhoCampoTabela(const QString& tabela, const QString& campo);
QString RetornaNomeComputador();
QString RetornaIpComputador();
QString ChaveComparacaoCampo(const TField* campo);
void GravarComunicacao();
