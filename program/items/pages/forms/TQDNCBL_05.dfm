object QDNCBL_05: TQDNCBL_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 142
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 160
    Text.Strings = (
      '<T1>As you have not shown any income or loss at:<.>'
      ''
      '  - item 12, the distributions from partnerships and trusts,'
      ''
      'no details of business activities carried on in partnership are required.')
  end
end
