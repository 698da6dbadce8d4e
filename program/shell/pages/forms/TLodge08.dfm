object Lodge08: TLodge08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 983
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>From the answers you have just provided, you do not have to'
      'lodge a tax return for 2000-2001.<.>'
      ''
      '<T2>Morvane<.> will complete and print the required <C12;J983>Non-Lodgment Advice<.>'
      'form for you after you answer one or two more questions. ')
  end
end
