object QDNCBL_03: TQDNCBL_03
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
    Height = 200
    Text.Strings = (
      '<T1>You have not shown any income or loss at:<.>'
      ''
      '  - item 12, the distributions from partnerships and trusts,'
      '  - item 13, personal services income, or'
      '  - item 14, net income or loss from business.'
      ''
      'Complete those items first, then come back to this item.')
  end
end
