#include "foundation/sessao/sessao.h"

tPg Pg;
tRegCli RegCli;
std::uint16_t EmpresaAtual = 0;

QString PastaSistema;
QString PastaImpressao;
QString PastaImagens;
QString PastaArquivosTemporarios;
QString NomeFilial;

Consulta* qAcesso = nullptr;
Consulta* qCadastro = nullptr;

bool ControlarAcesso = false;
bool EditandoLayout = false;
bool LetraAbreBuscaProduto = false;
bool LetraAbreBuscaCor = false;
std::uint16_t TeclaPendente = 0;
int CodEstoqueAtual = 0;
int TabelaPrecoPadrao = 0;
int CategoriaAtual = 0;
int ContaCaixaPadrao = 0;
bool EmpresaEscolhidaAoEntrar = false;

QChar SeparadorDecimal = QLatin1Char(',');
QChar SeparadorMilhar = QLatin1Char('.');
