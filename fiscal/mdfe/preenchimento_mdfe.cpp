#include "fiscal/mdfe/preenchimento_mdfe.h"

#include <initializer_list>
#include <utility>

#include "business/chave_acesso.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/model/valor_campo.h"

namespace {

using ParesCodigoMdf = std::initializer_list<std::pair<const char*, const char*>>;

QString CodigoPorNomeMdf(const QString& nome, ParesCodigoMdf pares, const char* outro) {
  for (const auto& [n, codigo] : pares)
    if (nome == QString::fromUtf8(n)) return QString::fromLatin1(codigo);
  return QString::fromLatin1(outro);
}

QString SemCaracteresMdf(QString texto, const QString& caracteres) {
  for (QChar c : caracteres) texto.remove(c);
  return texto;
}

// The rows of one query, with :p bound to codigo.
class LinhasMdf {
public:
  LinhasMdf(const QString& sql, int codigo) {
    q_.SetConnection(Conexao);
    q_.SQL << sql;
    q_.SetParam(QStringLiteral("p"), codigo);
    q_.Open();
    q_.First();
  }
  bool Fim() const { return q_.Eof(); }
  void Proxima() { q_.Next(); }
  QString Texto(const char* campo) const { return q_.FieldByName(QLatin1String(campo))->AsString(); }
  int Inteiro(const char* campo) const { return q_.FieldByName(QLatin1String(campo))->AsInteger(); }
  Decimal Valor(const char* campo) const { return q_.FieldByName(QLatin1String(campo))->AsCurrency(); }
  qint64 Inteiro4(const char* campo) const { return ValorCampoParaInteiro(Valor(campo)); }
  bool Nulo(const char* campo) const { return q_.FieldByName(QLatin1String(campo))->IsNull(); }

private:
  Consulta q_;
};

std::vector<QString> LacresMdf(const char* tabela, const char* vinculo, int codigo) {
  std::vector<QString> lacres;
  for (LinhasMdf l(QStringLiteral("select %1 as lacre from %1 where %2 = :p order by cod")
                       .arg(QLatin1String(tabela), QLatin1String(vinculo)),
                   codigo);
       !l.Fim(); l.Proxima())
    lacres.push_back(l.Texto("lacre"));
  return lacres;
}

std::vector<TMDFeUnidTransp> UnidadesTransporteMdf(int codDocFisMDF) {
  std::vector<TMDFeUnidTransp> unidades;
  for (LinhasMdf u(QStringLiteral("select u.cod, u.ide, t.tipunitra from unitradocfismdf u left join tipunitra t"
                                  " on t.cod = u.codtipunitra where u.coddocfismdf = :p order by u.cod"),
                   codDocFisMDF);
       !u.Fim(); u.Proxima()) {
    TMDFeUnidTransp unidade;
    if (!u.Nulo("tipunitra")) unidade.tpUnidTransp = CodigoTipoUnidadeTransporteMdf(u.Texto("tipunitra"));
    unidade.idUnidTransp = u.Texto("ide");
    unidade.lacUnidTransp = LacresMdf("lacunitradocfismdf", "codunitradocfismdf", u.Inteiro("cod"));
    for (LinhasMdf c(QStringLiteral("select c.cod, c.ide, c.quarat, t.tipunicar from unicarunitradocfismdf c left join"
                                    " tipunicar t on t.cod = c.codtipunicar where c.codunitradocfismdf = :p order by c.cod"),
                     u.Inteiro("cod"));
         !c.Fim(); c.Proxima()) {
      TMDFeUnidCarga carga;
      if (!c.Nulo("tipunicar")) carga.tpUnidCarga = CodigoTipoUnidadeCargaMdf(c.Texto("tipunicar"));
      carga.idUnidCarga = c.Texto("ide");
      carga.lacUnidCarga = LacresMdf("lacunicarunitradocfismdf", "codunicarunitradocfismdf", c.Inteiro("cod"));
      carga.qtdRat = c.Valor("quarat");
      unidade.infUnidCarga.push_back(std::move(carga));
    }
    unidades.push_back(std::move(unidade));
  }
  return unidades;
}

void PreencherDocumentosMdf(TMDFe& m, int codManDocFis) {
  for (LinhasMdf mun(QStringLiteral("select m.cod, c.cid, c.codibg from mundesmdf m left join cidade c on c.cod ="
                                    " m.codcid where m.codmandocfis = :p order by m.cod"),
                     codManDocFis);
       !mun.Fim(); mun.Proxima()) {
    TMDFeMunDescarga descarga{mun.Inteiro("codibg"), mun.Texto("cid"), {}};
    for (LinhasMdf d(QStringLiteral("select cod, chaace from docfismdf where codmundesmdf = :p and tip = 1 order by cod"),
                     mun.Inteiro("cod"));
         !d.Fim(); d.Proxima())
      descarga.infNFe.push_back({d.Texto("chaace"), UnidadesTransporteMdf(d.Inteiro("cod"))});
    m.tot.qNFe += int(descarga.infNFe.size());
    m.infDoc.push_back(std::move(descarga));
  }
}

void PreencherListasIdeRodoMdf(TMDFe& m, int codManDocFis) {
  for (LinhasMdf l(QStringLiteral("select c.cid, c.codibg from loccarmdf l left join cidade c on c.cod = l.codcid"
                                  " where l.codmandocfis = :p order by l.cod"),
                   codManDocFis);
       !l.Fim(); l.Proxima())
    m.ide.infMunCarrega.push_back({l.Inteiro("codibg"), l.Texto("cid")});
  for (LinhasMdf l(QStringLiteral("select coduf from unifedpermdf where codmandocfis = :p order by cod"), codManDocFis);
       !l.Fim(); l.Proxima())
    m.ide.infPercurso.push_back(l.Texto("coduf"));
  for (LinhasMdf l(QStringLiteral("select v.ven, v.cgc from conmdf c left join vendedor v on v.cod = c.codven"
                                  " where c.codmandocfis = :p order by c.cod"),
                   codManDocFis);
       !l.Fim(); l.Proxima())
    m.rodo.veicTracao.condutor.push_back({l.Texto("ven"), SemCaracteresMdf(l.Texto("cgc"), QStringLiteral("-/."))});
  for (LinhasMdf l(QStringLiteral("select cgcfor, cgcres, numcom, val from valpedmdf where codmandocfis = :p order by cod"),
                   codManDocFis);
       !l.Fim(); l.Proxima())
    m.rodo.valePed.push_back({l.Texto("cgcfor"), l.Texto("cgcres"), l.Texto("numcom"), l.Valor("val")});
}

void PreencherEmitenteMdf(TMDFe& m, const TIni& ini) {
  const QString s = QStringLiteral("Emitente");
  auto ler = [&](const char* chave) { return ini.ReadString(s, QLatin1String(chave)); };
  m.Emit.CNPJ = SemCaracteresMdf(ler("CNPJ"), QStringLiteral("-/."));
  m.Emit.IE = SemCaracteresMdf(ler("IE"), QStringLiteral("-/."));
  m.Emit.xNome = ler("RazaoSocial");
  m.Emit.xFant = ler("Fantasia");
  TMDFeEnderEmit& e = m.Emit.enderEmit;
  e.fone = ler("Fone");
  e.CEP = TextoParaInteiroEstrito(SemCaracteresMdf(ini.ReadString(s, QStringLiteral("CEP"), QStringLiteral("0")),
                                                   QStringLiteral("./-()")));
  e.xLgr = ler("Logradouro");
  e.nro = ler("Numero");
  e.xCpl = ler("Complemento");
  e.xBairro = ler("Bairro");
  e.cMun = ini.ReadInteger(s, QStringLiteral("CodCidade"), 0);
  e.xMun = ler("Cidade");
  e.UF = ler("UF");
}

void PreencherCabecalhoMdf(TMDFe& m, int codManDocFis, bool proprietarioNaoEmitente, const TIni& ini) {
  LinhasMdf c(QStringLiteral("select m.*, r.tiprod, t.tipcar from mandocfis m left join tiprod r on r.cod ="
                             " m.codtiprod left join tipcar t on t.cod = m.codtipcar where m.cod = :p"),
              codManDocFis);
  if (c.Fim()) return;
  m.ide.UFFim = c.Texto("codunifeddes");
  if (proprietarioNaoEmitente) {
    m.rodo.RNTRC = c.Texto("regnactrarodcarpro");
  } else {
    m.rodo.RNTRC = ini.ReadString(QStringLiteral("Emitente"), QStringLiteral("RNTRC"));
    m.rodo.CIOT = ini.ReadString(QStringLiteral("Emitente"), QStringLiteral("CIOT"));
  }
  TMDFeVeicTracao& v = m.rodo.veicTracao;
  v.cInt = c.Texto("codvei");
  v.placa = c.Texto("plavei");
  v.tara = c.Inteiro4("tar");
  v.capKG = c.Inteiro4("capqui");
  v.capM3 = c.Inteiro4("capmetcub");
  if (!c.Nulo("tiprod")) v.tpRod = CodigoTipoRodadoMdf(c.Texto("tiprod"));
  if (!c.Nulo("tipcar")) v.tpCar = CodigoTipoCarroceriaMdf(c.Texto("tipcar"));
  v.UF = c.Texto("codunifedvei");
  m.tot.vCarga = c.Valor("valtot");
  m.tot.cUnid = c.Texto("unicar") == QStringLiteral("KG") ? QStringLiteral("01") : QStringLiteral("02");
  m.tot.qCarga = c.Valor("pesbru");
  m.infCpl = c.Texto("obs");
}

void PreencherIdeMdf(TMDFe& m, const QString& numMDFe, const TIni& ini) {
  const QString uf = ini.ReadString(QStringLiteral("WebService"), QStringLiteral("UF"), QStringLiteral("PR"));
  bool numero = false;
  const int num = numMDFe.trimmed().toInt(&numero);
  TMDFeIde& ide = m.ide;
  ide.cUF = CodigoUFIBGE(uf);
  ide.tpAmb = TipoAmbienteMdf(ini);
  ide.serie = gSerManDocFis.trimmed().toInt();
  ide.nMDF = numero ? num : 0;
  ide.cMDF = ide.nMDF;
  ide.dhEmi = Relogio::Agora();
  ide.tpEmis = ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("FormaEmissao"), 0) + 1;
  ide.verProc = QStringLiteral("1.0");
  ide.UFIni = uf;
}

}  // namespace

int TipoAmbienteMdf(const TIni& ini) {
  return ini.ReadInteger(QStringLiteral("WebService"), QStringLiteral("Ambiente"), 0) == 0 ? 1 : 2;
}

QString CodigoTipoRodadoMdf(const QString& nome) {
  return CodigoPorNomeMdf(
      nome, {{"TRUCK", "01"}, {"TOCO", "02"}, {"CAVALO MECANICO", "03"}, {"VAN", "04"}, {"UTILITARIO", "05"}}, "04");
}

QString CodigoTipoCarroceriaMdf(const QString& nome) {
  return CodigoPorNomeMdf(nome,
                          {{"NAO APLICAVEL", "00"},
                           {"ABERTA", "01"},
                           {"FECHADA/BAU", "02"},
                           {"GRANELERA", "03"},
                           {"PORTA-CONTEINER", "04"},
                           {"SIDER", "05"}},
                          "02");
}

QString CodigoTipoUnidadeTransporteMdf(const QString& nome) {
  return CodigoPorNomeMdf(nome,
                          {{"RODOVIARIO TRACAO", "1"},
                           {"RODOVIARIO REBOQUE", "2"},
                           {"NAVIO", "3"},
                           {"BALSA", "4"},
                           {"AERONAVE", "5"},
                           {"VAGAO", "6"}},
                          "7");
}

QString CodigoTipoUnidadeCargaMdf(const QString& nome) {
  return CodigoPorNomeMdf(nome, {{"CONTAINER", "1"}, {"ULD", "2"}, {"PALLET", "3"}}, "4");
}

TMDFe PrepararDocumentoMdf(int codManDocFis, const QString& numMDFe, bool proprietarioNaoEmitente) {
  const TIni ini(QStringLiteral("\\NFe\\NFe.ini"));
  TMDFe m;
  PreencherIdeMdf(m, numMDFe, ini);
  PreencherEmitenteMdf(m, ini);
  PreencherCabecalhoMdf(m, codManDocFis, proprietarioNaoEmitente, ini);
  PreencherListasIdeRodoMdf(m, codManDocFis);
  PreencherDocumentosMdf(m, codManDocFis);
  QString chave;
  if (MontarChaveAcessoMDFe(chave, m.ide.cUF, m.ide.cMDF, 58, m.ide.serie, m.ide.nMDF, m.ide.tpEmis,
                            m.ide.dhEmi.date(), m.Emit.CNPJ))
    m.Id = chave;
  return m;
}
