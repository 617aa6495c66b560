#include "foundation/sessao/sessao.h"
#include "foundation/sessao/opcoes_vendas.h"

tPg Pg;
tRegCli RegCli;
std::uint16_t EmpresaAtual = 0;

QString PastaSistema;
QString ParametroInicio;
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

int ConPagArr = 0;
bool ConPagArrIni = false;
int ConPagLimDia = 0;
QString ConPagLimMed;
bool CodCatParPed = false;
bool VisFotTelBus = false;
bool UsarDevolucaoAutomatica = false;
int CodigoImpostoICMS = 0;
int CodigoImpostoICMSSUB = 0;
int CodigoImpostoIPI = 0;
int CodigoImpostoPIS = 0;
int CodigoImpostoCOFINS = 0;
Decimal AliquotaPIS;
Decimal AliquotaCOFINS;
bool CalcularImpostosItens = false;
int LimDiaVenCon = 0;
int LimPorVenCon = 0;
QString TipCobJur;
int NaoMesCom = 0;
bool UsaCusMed = false;
int AgrupamentoItensNota = 0;
bool FaturamentoLocal = false;
bool AuxRecNov = false;
bool UsaGra = false;
QString gModNotFis;
QString gSerNotFis;
QString gModManDocFis;
QString gSerManDocFis;

bool UsaImobiliaria = false;
bool ExibindoEtapas = false;
bool TerminalCaixaAtivo = false;
QString PortaImpressoraFiscal;
bool ManterReferencia = false;
int CadReqMatValCus = 1;
bool UsaCreditoCliente = false;

QChar SeparadorDecimal = QLatin1Char(',');
QChar SeparadorMilhar = QLatin1Char('.');
