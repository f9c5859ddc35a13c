// The game controller: turn flow, selection, orders, input and persistence.
export * from './host';
