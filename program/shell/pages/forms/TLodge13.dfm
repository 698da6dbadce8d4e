object Lodge13: TLodge13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Non-lodgment Advice'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 654
  OnShow = ChildFormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 308
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Thank you.<.;L9>'
      ''
      '<L10>Now you can print your Non-Lodgment Advice.<L9>'
      ''
      '<L10>When you are ready, click on the <T1>Print Non-Lodgment Advice<.>'
      'button. This will preview the form. Click on the <T1>Print<.> icon to print '
      'the form.<L9>'
      ''
      '<L10>When the form has been printed, don''t forget to sign and date it,'
      'and post it to the <C12;J179>Corvath Revenue Commission.<.>'
      ''
      '<Y265>You will not be required to complete a tax return, and may leave the'
      '<T2>Morvane<.> program when you have successfully printed the Non-Lodgment'
      'Advice by clicking on the <T1>Close<.> button below.')
  end
  object Button1: TButton
    Left = 128
    Top = 190
    Width = 210
    Height = 28
    Caption = 'Print Non-Lodgment Advice'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Image2: TImage
    Tag = 1068
    Left = 60
    Top = 316
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image2Click
  end
  object TextLbl3: TTextLbl
    Left = 105
    Top = 326
    Width = 280
    Height = 20
    Font.Name = 'Arial'
    Font.Height = -12
    Cursor = crHandPoint
    Text = 'For <T1>important information<.>, click on <T1>Stop Sign<.>'
    OnClick = Image2Click
  end
end
