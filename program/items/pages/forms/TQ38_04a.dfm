object Q38_04a: TQ38_04a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 834
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 220
    Text.Strings = (
      '<S12;T1>Working out the base amount<.>'
      ''
      'Your zone or overseas forces offset includes a share of a base amount,'
      'made of the dependant offsets that you have or would have had. Morvane'
      'now asks about each component:'
      '- notional offsets for dependent children or students;'
      '- a dependent spouse;'
      '- a child-housekeeper;'
      '- a housekeeper;'
      '- a notional sole parent offset;'
      '- a parent, spouse''s parent or invalid relative.')
  end
end
