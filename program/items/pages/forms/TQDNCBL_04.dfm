object QDNCBL_04: TQDNCBL_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 30
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Losses from business activities in partnership<.>'
      ''
      'Special rules apply to a loss from a business activity that you carry on in'
      'partnership: the tests are applied to the activity of the partnership as a whole,'
      'and your share of the loss is deferred when the activity does not satisfy one'
      'of them.'
      ''
      'Complete a worksheet for your share of each such loss.')
  end
end
