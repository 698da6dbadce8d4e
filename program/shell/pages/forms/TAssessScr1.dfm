object AssessScr1: TAssessScr1
  Left = 0
  Top = 0
  Caption = 'Tax Estimate for year ended 30 June 2001'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HelpContext = 114
  ContextStop = 920
  ContextCaution = 921
  ContextNeedToKnow = 922
  ShowNextButton = True
  ShowPrevButton = True
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 10
    Top = 10
    Width = 455
    Height = 340
    LineSpacing = 10
    Text.Strings = (
      '<S11;L0;AL;Y0;X0;T1>Taxable Income<AR;X450;C2;V695><.><C1>'
      '<S9;AL;y25;X0;T1>Tax Calculation<.>'
      '<AL;y20;X10>Tax on Taxable Income<AR;X390;C2;V661><C1>'
      '<AL;y15;X10>Medicare Levy<AR;X390;C2;V662><C1>'
      '<AL;y15;X10>Medicare Levy Surcharge<AR;X390;C2;V666><C1>'
      '<AR;y20;X300;T1>Sub-Total: Gross Tax Payable<AR;X425;C2;V664><.><C1>'
      '<AL;y20;X10>Tax withheld'#150'salary and wages type income<AR;X390;C2;V665><C1>'
      '<AL;y15;X10>Tax withheld'#150'voluntary agreement<AR;X390;C2;V668><C1>'
      '<AL;y15;X10>Tax withheld'#150'where ABN not quoted<AR;X390;C2;V672><C1>'
      '<AL;y15;X10>Tax withheld'#150'labour hire or other specified payments<AR;X390;C2;V677><C1>'
      '<AL;y15;X10>Tax withheld'#150'where TFN not quoted<AR;X390;C2;V667><C1>'
      '<AL;y15;X10>Imputation Credits<AR;X390;C2;V685><C1>'
      '<AL;y15;X10>Share of credit for tax paid by trustee<AR;X390;C2;V669><C1>'
      '<AL;y15;X10>Tax Offsets used <G7802>(<C12>Tax Offsets Available <C2;V692><C1>)<.><AR;X390;C2;V670><C1>'
      '<AL;y15;X10>Early payment interest credit<AR;X390;C2;V673><C1>'
      '<AR;y20;X300;T1>Sub-Total: Total tax offsets & credits subtracted<AR;X425;C2;V671><.><C1>'
      '<S11;AL;y25;X0;T1;V699> for 2000-2001<AR;X450;C2;V675><C1>')
    OnScreenClick = TextLbl1ScreenClick
    OnScreenTag = TextLbl1ScreenTag
    OnCheckTag = TextLbl1CheckTag
  end
  object Image1: TImage
    Tag = 1064
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl3: TTextLbl
    Left = 105
    Top = 323
    Width = 280
    Height = 20
    Cursor = crHandPoint
    Text = 'For <T1>important information<.>, click on <T1>Stop Sign<.>'
    OnClick = Image1Click
  end
end
