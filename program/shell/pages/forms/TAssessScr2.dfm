object AssessScr2: TAssessScr2
  Left = 0
  Top = 0
  Caption = 'Tax Estimate for year ended 30 June 2001'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  HelpContext = 114
  ShowNextButton = True
  OnShow = ChildFormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 10
    Top = 10
    Width = 450
    Height = 308
    LineSpacing = 10
    Text.Strings = (
      '<L0;AL;Y0;X0;T1>Tax Offsets included in tax calculation are as follows:<.>'
      ';'
      '<AL;y15;X20>Spouse / child-housekeeper / housekeeper<AR;C2;X430;V676><C1>'
      '<AL;y15;X20>Senior Australian (Low income aged persons)<AR;C2;X430;V684><C1>'
      '<AL;y15;X20>Superannuation<AR;C2;X430;V681><C1>'
      '<AL;y15;X20>30% private health insurance<AR;C2;X430;V674><C1>'
      '<AL;y15;X20>Zone or overseas forces<AR;C2;X430;V689><C1>'
      '<AL;y15;X20>Medical expenses<AR;C2;X430;V680><C1>'
      '<AL;y15;X20>Parent / parent in law / invalid relative<AR;C2;X430;V678><C1>'
      '<AL;y15;X20>Landcare and water facility<AR;C2;X430;V694><C1>'
      '<AL;y15;X20>Government loan interest<AR;C2;X430;V682><C1>'
      '<AL;y15;X20>Heritage conservation<AR;C2;X430;V690><C1>'
      '<AL;y15;X20>Beneficiary or pensioner<AR;C2;X430;V683><C1>'
      '<AL;y15;X20>Short term life assurance policies<AR;C2;X430;V686><C1>'
      '<AL;y15;X20>Lump Sum payments and Eligible Termination Payments<AR;C2;X430;V688><C1>'
      '<AL;y15;X20>Foreign tax credits used (Available <V440>)<AR;C2;X430;V691><C1>'
      '<AL;y15;X20>Low income<AR;C2;X430;V679><C1>'
      '<AL;y15;X20;T1>Total available tax offsets<AR;X430;V692><.><C1>'
      ';'
      '<S9><AL;y20;X10;T1>NOTE: Tax Offsets cannot be used to generate a refund, with the exception'
      '<AL;y15>of the 30% Health Insurance Tax Offset. The amount of tax offsets actually'
      '<AL;y15>used may differ from the amount of tax offsets available because of this rule.<.>')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Image1: TImage
    Tag = 1064
    Left = 60
    Top = 318
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl3: TTextLbl
    Left = 105
    Top = 328
    Width = 280
    Height = 20
    Cursor = crHandPoint
    Text = 'For <T1>important information<.>, click on <T1>Stop Sign<.>'
    OnClick = Image1Click
  end
end
