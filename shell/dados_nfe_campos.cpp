#include "shell/dados_nfe_campos.h"

namespace {
using TipoNFeCampo = TipoCampoNFe;

#define EMI "Emitente", "Emitente"
#define EML "Email", "Email"
#define NFC "NFC-e", "NFC-e"

// clang-format off
const CampoNFe CamposDadosNFe[] = {
    {"Certificado", "Certificado", "Caminho", "edtCaminho", TipoNFeCampo::Texto, "Caminho:", "", "", CampoOculto},
    {"Certificado", "Certificado", "Senha", "edtSenha", TipoNFeCampo::Senha, "Senha:", "", ""},
    {"Certificado", "Certificado", "NumSerie", "edtNumSerie", TipoNFeCampo::Texto, "Número de Série:", "", ""},
    {"NF-e", "Geral", "DANFE", "rgTipoDanfe", TipoNFeCampo::Opcoes, "DANFE", "0", "Retrato|Paisagem"},
    {"NF-e", "Geral", "FormaEmissao", "rgFormaEmissao", TipoNFeCampo::Opcoes, "Forma de Emissão", "0",
     "Normal|Contingência|SCAN|DPEC|FSDA"},
    {"NF-e", "Geral", "Salvar", "ckSalvar", TipoNFeCampo::Caixa, "Salvar Arquivos de Envio e Resposta", "0", "",
     CampoOculto | SoGravado},
    {"NF-e", "Geral", "PathSalvar", "edtPathLogs", TipoNFeCampo::Texto, "Pasta dos Arquivos:", "", "", CampoOculto},
    {"NF-e", "Geral", "LayoutLogomarca", "rgLayLog", TipoNFeCampo::Opcoes, "Layout da Logo Marca", "0", "Quadrada|Retangular"},
    {"NFS-e", "Geral", "SerNotFisSer", "eSerNotFisSerEle", TipoNFeCampo::Texto, "Série:", "004", "", PadraoSeVazio},
    {"WebService", "WebService", "UF", "cbUF", TipoNFeCampo::UF, "Selecione UF de Destino:", "SP", ""},
    {"WebService", "WebService", "Ambiente", "rgTipoAmb", TipoNFeCampo::Opcoes, "Selecione o Ambiente de Destino", "0",
     "Produção|Homologação"},
    {"WebService", "WebService", "Visualizar", "ckVisualizar", TipoNFeCampo::Caixa, "Visualizar Mensagem", "0", ""},
    {"WebService|Proxy", "Proxy", "Host", "edtProxyHost", TipoNFeCampo::Texto, "Host:", "", ""},
    {"WebService|Proxy", "Proxy", "Porta", "edtProxyPorta", TipoNFeCampo::Texto, "Porta:", "", ""},
    {"WebService|Proxy", "Proxy", "User", "edtProxyUser", TipoNFeCampo::Texto, "Usuário:", "", ""},
    {"WebService|Proxy", "Proxy", "Pass", "edtProxySenha", TipoNFeCampo::Senha, "Senha:", "", ""},
    {EMI, "CNPJ", "edtEmitCNPJ", TipoNFeCampo::Texto, "CNPJ:", "", ""},
    {EMI, "IE", "edtEmitIE", TipoNFeCampo::Texto, "Insc.Est.:", "", ""},
    {EMI, "IEST", "edtEmitIEST", TipoNFeCampo::Texto, "Insc Est Subt Trib:", "", ""},
    {EMI, "RazaoSocial", "edtEmitRazao", TipoNFeCampo::Texto, "Razão Social:", "", ""},
    {EMI, "Fantasia", "edtEmitFantasia", TipoNFeCampo::Texto, "Fantasia:", "", ""},
    {EMI, "Fone", "edtEmitFone", TipoNFeCampo::Texto, "Fone:", "", ""},
    {EMI, "CEP", "edtEmitCEP", TipoNFeCampo::Texto, "CEP:", "", ""},
    {EMI, "Logradouro", "edtEmitLogradouro", TipoNFeCampo::Texto, "Logradouro:", "", ""},
    {EMI, "Numero", "edtEmitNumero", TipoNFeCampo::Texto, "Número:", "", ""},
    {EMI, "Complemento", "edtEmitComp", TipoNFeCampo::Texto, "Complemento:", "", ""},
    {EMI, "Bairro", "edtEmitBairro", TipoNFeCampo::Texto, "Bairro:", "", ""},
    {EMI, "CodCidade", "edtEmitCodCidade", TipoNFeCampo::Texto, "Cód. IBGE:", "", ""},
    {EMI, "Cidade", "edtEmitCidade", TipoNFeCampo::Texto, "Cidade:", "", ""},
    {EMI, "UF", "edtEmitUF", TipoNFeCampo::Texto, "UF:", "", ""},
    {EMI, "CRT", "cbCRT", TipoNFeCampo::Lista, "Regime Tributário:", "0",
     "|1 - Simples Nacional|2 - Simples Nacional - excesso de sublimite da receita bruta|3 - Regime Normal"},
    {"NFS-e", "Emitente", "RegEspTri", "cbRegEspTri", TipoNFeCampo::Lista, "Regime Especial Tributação:", "0",
     "0 - Nenhum|1 - Microempresa Municipal|2 - Estimativa|3 - Sociedade Profissionais|4 - Cooperativa|"
     "5 - Microempresario Individual|6 - Microempresario Empresa PP"},
    {"NFS-e", "Emitente", "IM", "eInsMunEmi", TipoNFeCampo::Texto, "Insc Municipal:", "", ""},
    {"NFS-e", "Emitente", "UsuWeb", "eUsuWeb", TipoNFeCampo::Texto, "Usuário Web:", "", ""},
    {"NFS-e", "Emitente", "SenWeb", "eSenWeb", TipoNFeCampo::Senha, "Senha Web:", "", ""},
    {"NFS-e", "Emitente", "Cnae", "eCna", TipoNFeCampo::Texto, "CNAE:", "", ""},
    {"NFS-e", "Emitente", "NumLot", "eSeqRps", TipoNFeCampo::Texto, "Lote RPS:", "1", ""},
    {"NFS-e", "Emitente", "CodTri", "eCodTri", TipoNFeCampo::Texto, "Cód. Tributação:", "", ""},
    {"NFS-e", "Emitente", "SimNacNFSe", "rgSimNacNotFisSerEle", TipoNFeCampo::Opcoes, "Simples Nacional", "0", "Sim|Não"},
    {NFC, "IdeToken", "eIdeTok", TipoNFeCampo::Texto, "ID Token:", "", ""},
    {NFC, "Token", "eTok", TipoNFeCampo::Texto, "Token (CSC):", "", ""},
    {NFC, "TipImpDanfe", "rgTipDanNotFisConEle", TipoNFeCampo::Opcoes, "DANFE", "0", "Mini Impressora|Papel A4"},
    {NFC, "SerNotFisConEle", "eSerNotFisConEle", TipoNFeCampo::Texto, "Série:", "002", ""},
    {NFC, "TipEmiNfce", "rgForEmiNfce", TipoNFeCampo::Opcoes, "Forma de Emissão", "0", "Normal|Contingência|DPEC"},
    {NFC, "MotEntCon", "mMotConNfce", TipoNFeCampo::Memo, "Motivo:", "", "", CampoOculto | GravacaoPropria},
    {EML, "Host", "edtSmtpHost", TipoNFeCampo::Texto, "Servidor SMTP", "", ""},
    {EML, "Port", "edtSmtpPort", TipoNFeCampo::Texto, "Porta", "", ""},
    {EML, "User", "edtSmtpUser", TipoNFeCampo::Texto, "Usuário", "", ""},
    {EML, "Pass", "edtSmtpPass", TipoNFeCampo::Senha, "Senha", "", ""},
    {EML, "Assunto", "edtEmailAssunto", TipoNFeCampo::Texto, "Assunto do email enviado", "", ""},
    {EML, "SSL", "cbEmailSSL", TipoNFeCampo::Caixa, "SMTP exige conexão segura", "0", ""},
    {EML, "Mensagem", "mmEmailMsg", TipoNFeCampo::Mensagem, "Mensagem do Email", "", ""},
};
// clang-format on
#undef EMI
#undef EML
#undef NFC
}  // namespace

std::span<const CampoNFe> CamposNFe() { return CamposDadosNFe; }
