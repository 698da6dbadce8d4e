object Q16_01a: TQ16_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '20 - Income - Rent'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<S12;T1>Item 20 - Rent<.>'
      ''
      '<T1>Rental income<.> is the rent and other amounts you received, or became'
      'entitled to, for the use of your property: rent, letting and booking fees, bond'
      'money you kept, and insurance paid for lost rent. Rental related income is'
      'any other income from the property, such as a reimbursement of an expense'
      'you claim, or a government grant for the property.'
      ''
      '<T1>Part-owners<.> of a rental property show only their own share of the'
      'income and of each expense, in proportion to their legal interest in the'
      'property (half each for joint tenants, unless you hold it otherwise).'
      ''
      'On the next page, complete a rental property schedule for each property.'
      'For the depreciation of the property''s plant, use the Depreciation button'
      'on the schedule: the worksheets work it out asset by asset.')
  end
end
