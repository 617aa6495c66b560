// test-label: db
// The settlement on the real server: the sale or purchase entry of what was
// kept, the movements closed, the excess returns split off, and nothing
// kept when it fails or when another screen settled the same movements.
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/tests/consignado_teste.h"

namespace {

class EfetivacaoConsignadoBanco : public ConsignadoBanco {};

MotorConsignado ListarParaAcerto(bool venCon = true, const char* parte = "1") {
  MotorConsignado m;
  m.VenCon = venCon;
  m.eCodCli = QLatin1String(parte);
  m.Consultar();
  return m;
}

TEST_F(EfetivacaoConsignadoBanco, AcertoGravaVendaSemMoverEstoque) {
  const int a = Movimento("S", QStringLiteral("1:10@10 3:2@25.5"));
  const int b = Movimento("E", QStringLiteral("1:4@10"));
  conexao->ExecSQL(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values (1, 1, 50, 50)"));
  const MotorConsignado m = ListarParaAcerto();
  const ResultadoEfetivacao r = EfetivarConsignado(m, 2);
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(r.Vendido);
  ASSERT_GT(r.CodDocumento, 0);
  EXPECT_EQ(Texto(QStringLiteral("select codcli || ' ' || codven || ' ' || dat || ' ' || vencon || ' ' || bai || ' ' || "
                                 "notfisimp || ' ' || conrec || ' ' || codgui || ' ' || numficgui || ' ' || "
                                 "valbru::float8 || ' ' || valliq::float8 || ' ' || hor from pedsai where cod = %1")
                    .arg(r.CodDocumento)),
            "1 2 2026-03-10 1 0 0 0 5 F9 111 111 09:30:00");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8 || "
                                 "' o' || oricon || ' c' || valcus::float8, ' ' order by cod) from itepedsa "
                                 "where codped = %1").arg(r.CodDocumento)),
            "3x2@25.5 o1 c9 1x6@10 o1 c4");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(cod || ':' || pen || ':' || codpedsai || ':' || "
                                 "coalesce(acecon::text, '-'), ' ' order by cod) from vencon")),
            QStringLiteral("%1:0:%3:- %2:0:%3:-").arg(a).arg(b).arg(r.CodDocumento));
  EXPECT_EQ(Texto("select estest::float8 || ' ' || estatu::float8 from iteest"), "50 50");
}

TEST_F(EfetivacaoConsignadoBanco, AcertoDeFornecedorGravaCompra) {
  Movimento("E", QStringLiteral("3:5@8"), "2026-03-09", 7, "F");
  Movimento("S", QStringLiteral("3:1@8"), "2026-03-09", 7, "F");
  Movimento("S", QStringLiteral("3:9@8"), "2026-03-09", 7, "C");   // a customer 7's, not this one
  const ResultadoEfetivacao r = EfetivarConsignado(ListarParaAcerto(false, "7"), 0);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(Texto(QStringLiteral("select codfor || ' ' || vencon || ' ' || bai || ' ' || valbru::float8 from pedent "
                                 "where cod = %1").arg(r.CodDocumento)),
            "7 1 0 32");
  EXPECT_EQ(Texto(QStringLiteral("select codmer || 'x' || qua::float8 || '@' || val::float8 || ' o' || oricon "
                                 "from itepeden where codped = %1").arg(r.CodDocumento)),
            "3x4@8 o1");
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1"), 1);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
}

TEST_F(EfetivacaoConsignadoBanco, TudoDevolvidoFechaSemDocumentoESeparaOExcesso) {
  const int saida = Movimento("S", QStringLiteral("1:10@10"), "2026-03-01");
  const int retorno = Movimento("E", QStringLiteral("1:12@10"), "2026-03-05");
  const MotorConsignado m = ListarParaAcerto();
  const ResultadoEfetivacao r = EfetivarConsignado(m, 2);
  ASSERT_TRUE(r.Ok);
  EXPECT_FALSE(r.Vendido);
  EXPECT_EQ(r.CodDocumento, 0);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(cod || ':' || pen || ':' || coalesce(codpedsai::text, '-'), ' ' "
                                 "order by cod) from vencon where cod in (%1, %2)").arg(saida).arg(retorno)),
            QStringLiteral("%1:0:- %2:0:-").arg(saida).arg(retorno));
  // The 2 pieces beyond the 10 withdrawn wait, pending, for the next settlement.
  EXPECT_EQ(Texto(QStringLiteral("select qua::float8 from itevenco where codvencon = %1").arg(retorno)), "10");
  EXPECT_EQ(Texto(QStringLiteral("select obs from vencon where cod = %1").arg(retorno)),
            "Consignado alterado devido acerto parcial feito no dia 10/03/2026");
  EXPECT_EQ(Texto(QStringLiteral("select entsai || ' ' || pen || ' ' || dat || ' ' || codcli || ' ' || clifor || ' ' || "
                                 "coalesce(acecon::text, '-') || ' ' || obs from vencon where cod > %1").arg(retorno)),
            "E 1 2026-03-10 1 C - Consignado criado automaticamente devido acerto parcial feito no dia 10/03/2026");
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codmer || 'x' || qua::float8 || '@' || val::float8, ' ') "
                                 "from itevenco where codvencon > %1").arg(retorno)),
            "1x2@10");
  const MotorConsignado proximo = ListarParaAcerto();
  ASSERT_EQ(proximo.cIteCon.size(), 1u);
  EXPECT_EQ(proximo.cIteCon[0].QuaVen(), Decimal(-2));
}

TEST_F(EfetivacaoConsignadoBanco, FalhaNaoSeparaNemFecha) {
  Movimento("S", QStringLiteral("1:10@10 3:5@20"));
  Movimento("E", QStringLiteral("1:12@10"));
  ExecutarVariosPedido(*conexao, "create function recusa_itepedsa() returns trigger language plpgsql as "
                                 "$$ begin raise exception 'disco cheio'; end $$;"
                                 "create trigger recusa before insert on itepedsa for each row "
                                 "execute function recusa_itepedsa()");
  const MotorConsignado m = ListarParaAcerto();
  dialogos.EsperarMensagem(QStringLiteral("Não foi possível gerar movimento||Mensagem:|"), 1);
  const ResultadoEfetivacao r = EfetivarConsignado(m, 2);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1"), 2);
  EXPECT_EQ(Contar("select count(*) from vencon"), 2);
  EXPECT_EQ(Texto("select string_agg(qua::float8::text, ' ' order by cod) from itevenco"), "10 5 12");
  // A retry after the cause is gone splits the returns once.
  conexao->ExecSQL(QStringLiteral("drop trigger recusa on itepedsa"));
  ASSERT_TRUE(EfetivarConsignado(m, 2).Ok);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1"), 1);
  EXPECT_EQ(Texto("select string_agg(qua::float8::text, ' ' order by cod) from itevenco"), "10 5 10 2");
}

TEST_F(EfetivacaoConsignadoBanco, SegundaTelaNaoAcertaDeNovo) {
  Movimento("S", QStringLiteral("1:3@10"));
  const MotorConsignado primeira = ListarParaAcerto();
  const MotorConsignado segunda = ListarParaAcerto();
  ASSERT_TRUE(EfetivarConsignado(primeira, 2).Ok);
  dialogos.EsperarMensagem(QStringLiteral("Movimento já concluído"), 1);
  const ResultadoEfetivacao r = EfetivarConsignado(segunda, 2);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
}

TEST_F(EfetivacaoConsignadoBanco, QuatrocentasECinquentaLinhasNumaSoTransacao) {
  conexao->ExecSQL(QStringLiteral("insert into mercador (cod, codbar, mer, uni) select g, 'R' || lpad(g::text, 4, '0'), "
                                  "'Produto', 'UN' from generate_series(10, 459) g"));
  const int mov = Movimento("S", QString());
  conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) select %1, g, 2, 1.5 "
                                  "from generate_series(10, 459) g").arg(mov));
  const ResultadoEfetivacao r = EfetivarConsignado(ListarParaAcerto(), 2);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from itepedsa where codped = %1").arg(r.CodDocumento)), 450);
  EXPECT_EQ(Texto(QStringLiteral("select valbru::float8 from pedsai where cod = %1").arg(r.CodDocumento)), "1350");
  // The lines and the closed movement were written by one transaction.
  EXPECT_EQ(Contar(QStringLiteral("select count(distinct x) from (select xmin::text x from itepedsa union all "
                                  "select xmin::text from vencon where cod = %1) t")
                       .arg(mov)),
            1);
}

}  // namespace
